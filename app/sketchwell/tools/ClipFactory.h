#pragma once
// How a tool is given the editor clips it lays: a factory that makes a fresh instance each call,
// e.g. `[] { return std::make_shared<app::StarsFC>(); }`. The tools model builds the lists; a
// tool makes a new instance whenever it places one.

#include "platform/clips/MovieClip.h"

#include <functional>
#include <memory>

namespace app {

using ClipFactory = std::function<std::shared_ptr<clips::MovieClip>()>;

} // namespace app
