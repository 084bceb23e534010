#include "platform/adverts.h"
#include "platform/log.h"

namespace eng {
namespace {

class NoAdverts final : public AdvertService {
 public:
  explicit NoAdverts(Log& log) : log_(log) {}
  void ShowInterstitial() override { log_.line("advert requested: interstitial"); }

 private:
  Log& log_;
};

}  // namespace

AdvertService& installAdverts(Engine& engine) { return engine.addModule<NoAdverts>(engine.log()); }

}  // namespace eng
