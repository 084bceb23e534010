#pragma once

namespace eng {

// Made first, so that whatever SDL still holds is let go after everything else.
class SdlShutdown {
 public:
  SdlShutdown() = default;
  SdlShutdown(const SdlShutdown&) = delete;
  SdlShutdown& operator=(const SdlShutdown&) = delete;
  ~SdlShutdown();
};

}  // namespace eng
