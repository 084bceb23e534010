/*
 * Switches a loading panel on when asked; both overlays share this code but register separately,
 * and check LoadPanel on waking because LoadingUI uses it unchecked.
 */
#include "screens/loading_script.h"

#include "platform/class_builder.h"
#include "platform/setup_error.h"

void LoadingOverlay::describe(eng::ClassBuilder<LoadingOverlay>& b) {
  b.field("LoadPanel", &LoadingOverlay::LoadPanel).op("LoadingUI", &LoadingOverlay::LoadingUI);
}

void LoadingOverlay::LoadingUI() { LoadPanel->setActive(true); }

void LoadingOverlay::requirePanel() const { eng::requireField(*this, LoadPanel, "LoadPanel"); }

void LoadingSceneScript::awake() {
  Instance(engine()) = this;
  requirePanel();
}

void LoadingScript::awake() {
  Instance(engine()) = this;
  requirePanel();
}
