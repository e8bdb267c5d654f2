#include "PanelTypes.h"

AppModel *AppModelSingleton::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(qmlEngine)
    Q_ASSERT_X(s_instance, "AppModel", "the model is set before QML asks for it");
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    // An engine may only use an object of its own thread.
    Q_ASSERT(s_instance->thread() == jsEngine->thread());
    return s_instance;
}
