// AdmobManager: the static reference and the scene fields.
#include "ads/admob/AdmobManager.h"

AdmobManager* AdmobManager::manager = nullptr;
QB_REGISTER_COMPONENT(AdmobManager);

void AdmobManager::describe(qb::FieldList<AdmobManager>& f) {
    f("RealIds", &AdmobManager::RealIds);
}

void AdmobManager::onDestroy() {
    if (manager == this) manager = nullptr;
}
