// ZUVO_EACH(M, LIST) applies M to every name of LIST, a run of ", name"
// items. It lets a list whose rows carry more than a routine's name (the
// sound players, the flinches) feed a routine list that takes R(name).
#pragma once

#define ZUVO_EACH(M, LIST) ZUVO_EACH_SKIP_FIRST(M, LIST)
#define ZUVO_EACH_SKIP_FIRST(M, empty, ...) __VA_OPT__(ZUVO_EACH_EXPAND(ZUVO_EACH_STEP(M, __VA_ARGS__)))

// Each rescan applies M once more; four levels of four give 342 names.
#define ZUVO_EACH_PARENS ()
#define ZUVO_EACH_EXPAND(...) ZUVO_EACH_EXPAND4(ZUVO_EACH_EXPAND4(ZUVO_EACH_EXPAND4(ZUVO_EACH_EXPAND4(__VA_ARGS__))))
#define ZUVO_EACH_EXPAND4(...) ZUVO_EACH_EXPAND3(ZUVO_EACH_EXPAND3(ZUVO_EACH_EXPAND3(ZUVO_EACH_EXPAND3(__VA_ARGS__))))
#define ZUVO_EACH_EXPAND3(...) ZUVO_EACH_EXPAND2(ZUVO_EACH_EXPAND2(ZUVO_EACH_EXPAND2(ZUVO_EACH_EXPAND2(__VA_ARGS__))))
#define ZUVO_EACH_EXPAND2(...) ZUVO_EACH_EXPAND1(ZUVO_EACH_EXPAND1(ZUVO_EACH_EXPAND1(ZUVO_EACH_EXPAND1(__VA_ARGS__))))
#define ZUVO_EACH_EXPAND1(...) __VA_ARGS__
#define ZUVO_EACH_STEP(M, name, ...) M(name) __VA_OPT__(ZUVO_EACH_AGAIN ZUVO_EACH_PARENS(M, __VA_ARGS__))
#define ZUVO_EACH_AGAIN() ZUVO_EACH_STEP
