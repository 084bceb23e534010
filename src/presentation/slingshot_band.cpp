/*
 * Draws one band as a line whose sling end is set once in start() and whose bird end is moved by
 * update(). The bird end comes from the pouch when it has a shape, otherwise from the slingshot
 * base.
 */
#include "presentation/slingshot_band.h"

#include "platform/class_builder.h"
#include "world/game_world.h"

void SlingshotVorrel::describe(eng::ClassBuilder<SlingshotVorrel>& b) {
  b.field("_positionOffset", &SlingshotVorrel::_positionOffset)
      .field("_width", &SlingshotVorrel::_width)
      .field("_frontOfBird", &SlingshotVorrel::_frontOfBird);
}

void SlingshotVorrel::start() {
  _lineRenderer = gameObject().getComponent<eng::LineRenderer>();
  eng::LineRenderer* line = _lineRenderer.get();
  if (!line) return;
  // The shader is replaced, but the line keeps its own colour.
  line->material = eng::Material{eng::kSolidColorShader, line->material.color};
  line->startWidth = line->endWidth = _width;
  if (line->positionCount() < 2) line->setPositionCount(2);
  line->SetPosition(static_cast<int>(SLINGSHOT_LINE_POS::SLING), gameObject().position() + _positionOffset);
  line->setEnabled(false);
  // The pouch is looked up as a sibling named "Pouch"; without one, _pouch stays empty.
  if (eng::GameObject* slingshot = gameObject().parent())
    if (eng::GameObject* pouch = slingshot->findChild("Pouch")) _pouch = pouch->getComponent<SlingshotPouch>();
  StartCoroutine(DelayLine());
}

eng::Routine SlingshotVorrel::DelayLine() {
  co_await eng::seconds(0.5f);
  if (eng::LineRenderer* line = _lineRenderer.get()) line->setEnabled(true);
}

void SlingshotVorrel::update() {
  eng::LineRenderer* line = _lineRenderer.get();
  GameWorldVorrel& world = _world.of(*this);
  if (!line || !world._slingshotBaseTransform || !world.IsSlingshotBaseActive()) return;
  line->setEnabled(true);
  const SlingshotPouch* own = _pouch.get();
  // Asking for the shape directly brings it up to date, so the band does not depend on the pouch
  // having updated first this frame.
  const PouchShape* pouch = own ? own->currentShape() : nullptr;
  const eng::Vec3 end =
      pouch ? (_frontOfBird ? pouch->frontEnd() : pouch->backEnd()) : world.GetSlingshotBasePosition();
  line->SetPosition(static_cast<int>(SLINGSHOT_LINE_POS::BIRD), end);
}
