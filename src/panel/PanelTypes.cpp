/*
 * Returns the parts set earlier; asserts in debug builds when unset.
 */
#include "PanelTypes.h"

ModelParts &PanelParts::instance()
{
    Q_ASSERT_X(s_instance, "PanelParts", "the model is set before QML asks for it");
    return *s_instance;
}
