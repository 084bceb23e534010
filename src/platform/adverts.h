#pragma once
// Adverts, where the platform has a network to show them from. The game asks for
// one at its resting points and goes on the same whether one was shown or not:
//
//   if (auto* ads = engine.module<eng::AdvertService>()) ads->ShowInterstitial();
#include "platform/engine.h"

namespace eng {

class AdvertService : public Module {
 public:
  // A full-screen advert between levels, if one is ready; returns at once.
  virtual void ShowInterstitial() = 0;
};

// Adds this platform's service; the desktop's has none to show and logs the request.
AdvertService& installAdverts(Engine& engine);

}  // namespace eng
