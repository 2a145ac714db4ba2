// Every sound player of the game (the town and factory players first),
// one row each, in the Part's order, so the list reads next to the Part's.
// Each row becomes a no-argument GameRoot member, a registered routine and,
// unless it shares one, a sound object made at root frame 17.
//
// Effect players:
//   SE(x)           se_play_x plays the library sound se_x from its object se_obj_x
//   NAMED(x, s)     se_play_x plays the library sound s from its object se_obj_x
//   SHORT(p, s)     the player p plays the library sound s from its object se_obj_p
//   SHARED(x, y)    se_play_x plays the very object of se_play_y (se_obj_y)
// Music on the one music channel:
//   TRACK(x, n)     bgm_x_play loops bgm_x and remembers it as track n (bgmACTIVATE)
//   ONESHOT(x)      se_play_x plays x once and leaves bgmACTIVATE alone
#pragma once

// clang-format off
#define ZUVO_EFFECT_PLAYERS(SE, NAMED, SHORT, SHARED)                                          \
  /* 1. se_play_x -> se_x; the first 26 are the town and factory players. */              \
  SE(register) SE(horn) SE(hammer) SE(car_start) SE(car) SE(paper1) SE(paper2) SE(paper3)      \
  SE(scouter_on) SE(scouter_off) SE(heri) SE(move_heri) SE(landing) SE(ki1) SE(ki2)            \
  SE(rehome) SE(house) SE(swing) SE(onthecar) SE(door_apart) SE(door_dojo) SE(door_factory)    \
  SE(door_food) SE(door_gem) SE(door_home) SE(door_labo)                                       \
  SE(hp0) SE(btn_rehome) SE(btn_cancel) SE(tojiru) SE(machine) SE(steam) SE(close) SE(gemop)   \
  SE(fooddrink) SE(foodeat) SE(btnon) SE(level) SE(levelup) SE(defense1) SE(car_door)          \
  SE(counter) SE(counter2) SE(kaiten) SE(kaiten2) SE(jem) SE(fusuma) SE(sp) SE(heart)          \
  SE(cardboard) SE(result1) SE(result2) SE(jemBoxOpen) SE(boxclose) SE(jemCollapse)            \
  SE(jembox1) SE(jembox2) SE(jembox3) SE(makimono) SE(itemget) SE(nomoney) SE(ween)            \
  SE(mt1) SE(mt2) SE(mt3) SE(roll) SE(construction) SE(logo) SE(coin_f) SE(switch)             \
  SE(df1) SE(df2) SE(df3)                                                                      \
  SE(sp1_1) SE(sp1_2) SE(sp1_3) SE(sp2_1) SE(sp2_2) SE(sp2_3) SE(sp3_1) SE(sp3_2) SE(sp3_3)    \
  SE(sp4_1) SE(sp4_2) SE(sp4_3) SE(sp5_1) SE(sp5_2) SE(sp5_3) SE(sp6_1) SE(sp6_2) SE(sp6_3)    \
  SE(sp7_1) SE(sp7_2) SE(sp7_3) SE(sp8_1) SE(sp8_2) SE(sp8_3)                                  \
  SE(spp1) SE(spp2) SE(spp3) SE(spp4) SE(carend1) SE(carend2) SE(carend3)                      \
  SE(stamina_drink) SE(staminaget) SE(nageru)                                                  \
  /* 2. Hit sounds. */                                                                         \
  NAMED(1, atk1) NAMED(2, atk2) NAMED(3, atk3) NAMED(4, atk4) NAMED(5, atk5) NAMED(6, atk6)    \
  NAMED(7, atk7) NAMED(8, atk8) NAMED(10, atk10) NAMED(down1, down1) NAMED(fever1, fever1)     \
  /* 3. Cue sounds. */                                                                         \
  NAMED(se1, se1) NAMED(se3, se3) NAMED(se4, se4) NAMED(se5, se5) NAMED(se6, se6)              \
  NAMED(se7, se7) NAMED(se8, se8) NAMED(se11, se11) NAMED(se12, se12) NAMED(se13, se13)        \
  NAMED(se14, se14) NAMED(se15, se15) NAMED(se16, se16)                                        \
  /* 4. Combo-step sounds: punch steps, then kick steps. */                                    \
  SHORT(seAp0, sep0) SHORT(seAp1, sep1) SHORT(seAp2, sep2) SHORT(seAp3, sep3)                  \
  SHORT(seAp4, sep4) SHORT(seAp5, sep5) SHORT(seAp6, sep6) SHORT(seAp7, sep7)                  \
  SHORT(seAp8, sep8) SHORT(seAp9, sep9) SHORT(seAp10, sep10)                                   \
  SHORT(seAk0, sek0) SHORT(seAk1, sek1) SHORT(seAk2, sek2) SHORT(seAk3, sek3)                  \
  SHORT(seAk4, sek4) SHORT(seAk5, sek5) SHORT(seAk6, sek6) SHORT(seAk7, sek7)                  \
  SHORT(seAk8, sek8) SHORT(seAk9, sek9) SHORT(seAk10, sek10)                                   \
  /* 5. Combo-coin sounds. */                                                                  \
  SHORT(secc5, ccoin5) SHORT(secc6, ccoin6) SHORT(secc7, ccoin7) SHORT(secc8, ccoin8)          \
  SHORT(secc9, ccoin9) SHORT(secc10, ccoin10)                                                  \
  /* 6. Coin sounds sharing an object. */                                                      \
  SHARED(coindrop, se15) SHARED(coinget, se16)                                                 \
  /* 7. Short names. */                                                                        \
  SHORT(seDfp, se_dfp) SHORT(seDfk, se_dfk) SHORT(se_k, se_btnk) SHORT(se_p, se_btnp)          \
  SHORT(se_b, se_btnb) SHORT(secat, se_cat) SHORT(sedog, se_dog) SHORT(se_carst, se_carstart)  \
  SHORT(seFuel, se_fuel) SHORT(seRun, se_run) SHORT(seFuelmax, se_fuelmax) SHORT(seHph, se_hph) \
  SHORT(sec, se_c) SHORT(seAp, se_eatkp) SHORT(seAk, se_eatkk)

#define ZUVO_MUSIC_TRACKS(TRACK)                                                               \
  TRACK(town, 1) TRACK(boss, 2) TRACK(fight, 3) TRACK(map, 4) TRACK(apart, 5) TRACK(dojo, 6)   \
  TRACK(factory, 7) TRACK(food, 8) TRACK(gem, 9) TRACK(home, 10) TRACK(labo, 11)

#define ZUVO_MUSIC_ONESHOTS(ONESHOT) ONESHOT(se9) ONESHOT(se2)
// clang-format on

// Row kinds that a use leaves out.
#define ZUVO_AUDIO_SKIP2(a, b)
