// The opponent's flinches: the routine a hero attack calls on its hit, and
// the run of the opponent's timeline it starts.
#pragma once

#define ZUVO_FLINCHES(X)                                                                           \
  X(e_d1, "d1") X(e_d2, "d2") X(e_d3, "d3") X(e_d4, "d4") X(e_d5, "d5") X(e_d6, "d6")              \
  X(e_d7, "d7") X(e_d8, "d8") X(e_d9, "d9") X(e_d10, "d10")                                        \
  X(e_de1, "ed1") X(e_de2, "ed2") X(e_de3, "ed3")                                                  \
  X(e_dd1, "dd1") X(e_dd2, "dd2") X(e_dd3, "dd3")                                                  \
  X(e_dk1, "dk1") X(e_dk2, "dk2") X(e_dk3, "dk3") X(e_dk4, "dk4")                                  \
  X(d1i, "d1i") X(d2i, "d2i") X(d3i, "d3i")                                                        \
  X(d1f, "d1f") X(d2f, "d2f") X(d3f, "d3f")                                                        \
  X(d1t, "d1t") X(d2t, "d2t") X(d3t, "d3t")
