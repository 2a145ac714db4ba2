// Puts a fixture clip of `className` where a placed child named `name` was:
// the rules under test reach it by the same path as the real one.
#pragma once

#include <string>

#include "platform/stage.h"

namespace zuvo::test {

inline platform::Clip* replaceChild(platform::Stage& stage, platform::Clip& parent, const std::string& name,
                                    const char* className) {
  if (platform::ClipRef old = parent.child(name)) parent.removeChild(*old.get());
  auto c = stage.create(className);
  c->setName(name);
  return parent.addChild(c).get();
}

}  // namespace zuvo::test
