// Registration of the state record's fields, by group, for the headless driver.
#include "core/game_root.h"

namespace zuvo {

namespace {

using Reg = platform::Registry<GameRoot>;
namespace vt = platform::valuetext;

// The overloads are the list of types that constant can print, picked from the constant's declared
// type at compile time. A bool promotes to int and prints as 1 or 0, while a 64-bit integer
// matches several overloads equally well and does not compile until it gets one of its own.
std::string print(std::int32_t v) { return std::to_string(v); }
std::string print(std::uint32_t v) { return std::to_string(v); }
// Doubles go through the same formatter as optionalNumber and colorE, so fractional values look
// alike across the registered fields.
std::string print(double v) { return vt::number(v); }
// Text is quoted, so a constant that holds the word null cannot be confused with the bare null
// that clip, optionalNumber and opaque print.
std::string print(const char* v) { return vt::quoted(v); }

// The value is copied into the lambda when the field is registered, and the GameRoot passed in
// later is ignored. The entry therefore prints the same for every record, and would not follow a
// static that changed after registration. Because value is taken by value, a character array
// arrives as const char* and finds the quoting overload.
template <class T>
void constant(Reg& reg, std::string name, T value) {
  reg.custom(std::move(name), {[value](const GameRoot&) { return print(value); }, {}});
}

// Keeps a pointer to the member rather than to a clip, so each read looks at what the given record
// holds at that moment. A container that is replaced or dropped later shows up without registering
// the field again.
void clip(Reg& reg, std::string name, platform::ClipRef GameRoot::* p) {
  reg.custom(std::move(name), {[p](const GameRoot& g) {
                                 // An empty reference gives a null pointer here and has to be
                                 // tested before path() is called; such a field prints null.
                                 platform::Clip* c = (g.*p).get();
                                 return c ? c->path() : std::string("null");
                               },
                               {}});
}

// T is deduced from the member, so optionals of different number types share this one helper.
template <class T>
void optionalNumber(Reg& reg, std::string name, std::optional<T> GameRoot::* p) {
  reg.custom(std::move(name), {[p](const GameRoot& g) {
                                 const auto& v = g.*p;
                                 // The test asks whether the optional holds a value, not whether
                                 // that value is non-zero: a held 0 is printed as a number, and
                                 // only an empty optional prints null. The cast to double keeps
                                 // integers exact up to 2^53.
                                 return v ? vt::number(static_cast<double>(*v)) : std::string("null");
                               },
                               {}});
}

// For members whose contents have no useful text form. The caller supplies the test for presence,
// which is stored with the entry and run at each read; the output says set or null and nothing
// about the contents.
void opaque(Reg& reg, std::string name, std::function<bool(const GameRoot&)> present) {
  reg.custom(std::move(name), {[present](const GameRoot& g) { return std::string(present(g) ? "set" : "null"); }, {}});
}

}  // namespace

// The key and the member come from the same token, so they cannot drift apart, but renaming a
// member also renames its key for anyone who looks it up by text. These macros expect a registry
// called reg in the calling scope.
#define F(name) reg.field(#name, &GameRoot::name)
// Naming GameRoot::name without an object compiles only for a static member. A constant that
// becomes a per-record value therefore has to move from C to F.
#define C(name) constant(reg, #name, GameRoot::name)
#define CLIP(name) clip(reg, #name, &GameRoot::name)

// Registering reads nothing from a record: F and CLIP hand over member pointers and the lambdas
// run later against whichever GameRoot they are given. Only the C entries take their value now.
void registerShellFields(Reg& reg) {
  // 1. Containers placed in the editor.
  CLIP(stage_t); CLIP(stage_i); CLIP(s_b); CLIP(bg_b); CLIP(ehp); CLIP(stw); CLIP(st); CLIP(fmc);
  CLIP(pBar); CLIP(kBar); CLIP(icon_p); CLIP(icon_k); CLIP(fm); CLIP(mtl); CLIP(order);

  // 2. Device, links and keys.
  F(phoneLang); F(p_lang); F(appURL_qirn); F(appURL_lumo); F(appURL_zuvo_review);
  F(osAndroid); F(netWork); F(close_key_boolean); F(backKeyBoolean); F(stage_w); F(start_point);

  // 3. Scene flow.
  F(map_judge); F(town_judge); F(h_hp_judge); F(townHp); F(bgFrame);

  // 4. Time away and HP recovery.
  F(appOff); F(HpDe); F(HpAc); F(sthp); F(timeSeen); F(elapsedSeen); F(hph); C(supplyHp);

  // 5. Fuel.
  F(fuelNow); F(timeLf); C(fuelMax); C(supplyT); C(fuelPrice); F(supplyMax);
  F(timeAc); F(timeNow); F(timeDif); F(timeEx); F(isEf); F(time);
  // Shows only whether a timer exists, not whether it is running.
  opaque(reg, "timer", [](const GameRoot& g) { return g.timer != nullptr; });

  // 6. Saved fields not held by another group.
  F(tutorialcheck); F(kakin); F(coin); F(jem); F(nowStage); F(maxStage); F(twP); F(dApp); F(sdr);

  // 8. Hero.
  F(h_level); F(hp_h); F(at_h); F(df_h); F(mhp_h); F(nhp_h); F(dmg_h); F(dmg_h1); F(dmg_h2); F(dmg_b);
  C(f_hp); C(f_at); C(f_df); C(rate_hp); C(rate_at); C(rate_df); C(gard1); C(gard2);

  // 9. Current opponent.
  F(mhp_e); F(at_e); F(df_e); F(cash); F(ty_e); F(hard_e); F(fi); F(gy); F(nhp_e);
  F(bash3); F(bash4); F(bash5); F(bash6); F(bash7); F(bash8); F(bash9); F(bash10);
  F(sTr); F(bbb); F(ccc); F(bossjudge); F(eAtkR); F(no_e); F(no_b);

  // 10. Stage run.
  F(nowPosition); F(stageNum); F(stageDepth); F(boxNum); F(tBox); F(clearStageJudg);
  F(downNum); F(downString); F(rankString); F(stage_n); F(noget); F(taxitap); F(heritap);

  // 11. Fight input and combo.
  F(atk_p); F(atk_k); F(cdN); F(cdN2); F(cdN3); F(cdN4);
  F(ctA); F(ctSp1); F(ctSp2); F(ctSp3); F(ctSp4);
  // btn_bt1 is a static shared by every record, hence C, while btn_bt2 to btn_bt4 are read from
  // the record.
  F(stamina); F(stamina_num); F(stano); F(btn_bt2); F(btn_bt3); F(btn_bt4); C(btn_bt1);

  // 12. Chance draws and windows.
  F(r_num); F(r_d); F(timeNum1); F(timeNum2); F(gyCheck); F(h_df); F(at_e_num); C(gy_time1); C(gy_time2);

  // 13. Damage to the opponent.
  F(eD); F(dmg_e); F(eDmgN);
  F(ednp1); F(ednp2); F(ednp3); F(ednp4); F(ednp5); F(ednp6);
  F(ednk1); F(ednk2); F(ednk3); F(ednk4); F(ednk5); F(ednk6);
  F(cdmgp); F(cdmgk); F(eDmgNb); F(tmD); F(tDmg); F(spDmg); F(etype);
  F(dg1); F(dg2); F(dg3); F(dg4); F(dg5); F(dg6); F(f_n); F(nowbash); F(lvab); F(dmageNum);
  // Written by hand because its empty form is the word undefined, where the other fields that can
  // be empty print null. When present it prints red, green and blue in that order, between square
  // brackets.
  reg.custom("colorE", {[](const GameRoot& g) {
                          // The explicit std::string matters: both returns must have the same type
                          // for the lambda's return type to be deduced.
                          if (!g.colorE) return std::string("undefined");
                          return "[" + vt::number(g.colorE->red) + ", " + vt::number(g.colorE->green) + ", " +
                                 vt::number(g.colorE->blue) + "]";
                        },
                        {}});

  // 14. Special gauges.
  F(u_p); F(d_p); C(lNumP); C(lNumK); C(bar_size_pk);

  // 15. Pop-up values.
  F(coinNum); F(r_m);

  // 16. Bar sizes and display flags.
  F(bar_size_e); F(bar_size_h); F(bar_size_l); F(bar_size_car); F(lv_up_exp); F(lavelupcheck); F(wakuB);

  // 17. Town, materials and robot.
  F(p_car); F(p_taxi); F(f_shopL); F(d_shopL); F(l_shopL); F(j_shopL); F(h_shopL); F(m_shopL);
  F(mt1); F(mt2); F(mt3); F(robotLv); F(dogP); F(cicoin); F(mapLv); F(BtnBt); F(cC);
  F(robotHave); F(fuki_tu); F(ssn); F(mansionNum); F(makimonoNum); F(nowLboItem); F(checkMtMenu);

  // 18. Car smash.
  F(carLv); F(carReNum); F(cR); F(CheckReCar); F(CheckReCarFast);
  F(carReMax); F(resaltMt1); F(resaltMt2); F(resaltMt3); F(sCar);
  F(m_chp); F(n_chp); F(cDmg); F(carGetMt1); F(carGetMt2); F(carGetMt3); F(carLastLv);

  // 19. Items, characters and bonus totals.
  F(nowItem); F(charaNum);
  F(itemArr); F(itemExp); F(itemP); F(itemLv); F(laboProduct); F(fStamina); F(fdCt); F(roomArr); F(charaP);
  F(itemOn); F(itemDvd); F(food_p);
  F(atPlus); F(dfPlus); F(boxPlus); F(carPlus); F(criPlus); F(gyPlus); F(gy2Plus); F(cashPlus);
  F(ab0Plus); F(ab1Plus); F(ab2Plus); F(ab3Plus); F(ab4Plus); F(ab5Plus); F(ab6Plus); F(ab7Plus);
  F(ap0); F(ap1); F(ap2); F(ap3); F(ap4); F(ap5); F(ap6); F(ap7);
  F(gyNum); F(gy2Num); F(critical); F(checkCash); F(homeCar);
  F(roomSwitch1); F(roomSwitch2); F(roomSwitch3); F(roomSwitch4); F(roomSwitch5); F(roomSwitch6);
  F(homeAbBox); F(homeAbCash); F(homeAbGy2); F(homeAbCar); F(homeAbGy1); F(homeAbCri);

  // 20. Skills.
  F(allP); F(allK); F(allSPp); F(allSPk); F(abLv); F(abP); F(abUp); F(spPoss); F(skPoss); F(spNum);
  F(skU); F(skD); F(skSP);

  // 21. Purchases.
  F(GOOGLE_PLAY_INAPP_BILLING_KEY);
  F(_isSetup); F(products_success_check); F(buyCheck); F(fuelChancelCheck); F(fuelNonetwork);
  F(switchGem); F(buyfuel); F(gemmaskonboo);
  F(_productIds); F(_subscriptionIds); F(priceStringArr);
  // Presence here means that the optional has been filled, so a product list that arrived with
  // nothing in it still prints set. The next two fields test for emptiness instead and print null
  // in that case.
  opaque(reg, "_products", [](const GameRoot& g) { return g._products.has_value(); });
  opaque(reg, "_inventory", [](const GameRoot& g) { return !g._inventory.empty(); });
  opaque(reg, "_purchases", [](const GameRoot& g) { return !g._purchases.empty(); });
  // The two handlers print set while they hold something to call and null otherwise.
  opaque(reg, "_setup_onSuccess", [](const GameRoot& g) { return static_cast<bool>(g._setup_onSuccess); });
  opaque(reg, "_getProducts_onSuccess",
         [](const GameRoot& g) { return static_cast<bool>(g._getProducts_onSuccess); });
  F(storeCeck); F(getJem); F(jemBoxNum); F(gemLedger); F(pendingShows);
  C(TEST_PRODUCT_ID_1_ANDROID); C(TEST_PRODUCT_ID_2_ANDROID); C(TEST_PRODUCT_ID_3_ANDROID);
  C(gem_01); C(gem_02); C(gem_03);

  // 22. Audio.
  F(nowSe); F(nowBgm); F(bgmCheck); F(bgmACTIVATE);
  // These three are null until they are given a value, which keeps having none apart from holding
  // zero.
  optionalNumber(reg, "seTrans", &GameRoot::seTrans);
  optionalNumber(reg, "bgmTrans", &GameRoot::bgmTrans);
  optionalNumber(reg, "channel", &GameRoot::channel);
}

// Falls into two halves. The F entries, down to maxPosition, are read from the record on each
// request; the C entries, from healBox1 on, are fixed at registration.
void registerTableFields(Reg& reg) {
  F(food1); F(food2); F(food3); F(food4); F(food5); F(food6);
  F(food7); F(food8); F(food9); F(food10); F(food11); F(food12);
  F(StaminaPr); F(ssP1); F(ssP2); F(ssP3); F(ssP4); F(ssP5); F(ssP6); F(ssP7); F(ssP8);
  F(citycoin); F(CARMAX); F(itemE);
  F(cMt1); F(cMt2); F(cMt3); F(foodMt1); F(foodMt2); F(foodMt3); F(dojoMt1); F(dojoMt2); F(dojoMt3);
  F(laboMt1); F(laboMt2); F(laboMt3); F(mapMt1); F(mapMt2); F(mapMt3);
  F(cashBox); F(carMt1); F(carMt2); F(carMt3); F(maxPosition);

  // From here to the end each entry is a static copied by constant, so its type needs a print
  // overload. An array would decay to a pointer and, unless it holds characters, fail to compile.
  C(healBox1); C(healBox2); C(healBox3);
  C(stfi); C(stgy); C(stc); C(twNum);
  C(refoodP); C(fastex); C(nextex);
  C(spP1); C(spP2); C(spP3); C(spP4); C(spP5); C(spP6); C(spP7); C(spP8);
  C(spP9); C(spP10); C(spP11); C(spP12); C(spP13); C(spP14); C(spP15);
  C(skP0); C(skP1); C(skP2); C(skP3); C(skP4); C(skP5); C(skP6); C(skP7);
  C(skP8); C(skP9); C(skP10); C(skP11); C(skP12); C(skP13); C(skP14); C(skP15);
  C(laboProductP1); C(laboProductP2); C(laboProductP3); C(laboProductP4); C(laboProductP5);
  C(laboProductP6); C(laboProductP7); C(laboProductP8); C(laboProductP9); C(laboProductP10);
  C(laboProductP11); C(laboProductP12); C(laboProductP13); C(laboProductP14); C(laboProductP15);
  C(laboProductP16); C(laboProductP17); C(laboProductP18); C(laboProductP19); C(laboProductP20);
  C(START_AT); C(START_DF); C(START_BOX); C(START_CAR); C(START_CRI); C(START_CASH); C(START_GY);
  C(START_GY2); C(START_AB);
  C(lvbox); C(stb); C(lvcri); C(lvchash); C(lvgy); C(lvgy2);
  C(charaPrice1); C(charaPrice2); C(charaPrice3); C(charaPrice4); C(charaPrice5); C(charaPrice6);
  C(charaAb_box); C(charaAb_gd); C(charaAb_fv2); C(charaAb_car); C(charaAb_fv1); C(charaAb_cr);
  C(roboPrice); C(wjem); C(wcoin); C(dogMax);
  C(farstjem); C(reviewJem); C(download1Jem); C(download2Jem); C(creaGem); C(rewordGem);
}

#undef F
#undef C
#undef CLIP

}  // namespace zuvo
