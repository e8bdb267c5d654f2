#include "PelmorApp.h"

#include "ModelParts.h"
#include "DesktopNotifier.h"
#include "DiscoveryPreview.h"
#include "FloatOnTop.h"
#include "PanelEngine.h"
#include "PanelInstance.h"
#include "PanelTranslation.h"
#include "PanelTypes.h"
#include "Scanner.h"
#include "Snapshot.h"
#include "ProjectAddresses.h"
#include "Store.h"
#include "WindowDiagnostic.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <algorithm>

namespace PelmorApp {

namespace {

// Whether a discovery preview under item runs. Screens hang in the visual
// tree, not always under their item's QObject children, so the walk goes
// item by item.
bool isLooking(const QQuickItem *item)
{
    const auto previews = item->findChildren<DiscoveryPreview *>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(previews, &DiscoveryPreview::running)
        || std::ranges::any_of(item->childItems(), isLooking);
}

}

int run(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Oxbell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmor"));

    // A second panel shows the first and leaves; a picture is a run of its
    // own beside any panel.
    const QString snapshot = qEnvironmentVariable("PELMOR_DEBUG_SNAPSHOT");
    PanelInstance instance(QDBusConnection::sessionBus(), QString::fromUtf8(ProjectAddresses::applicationId));
    if (snapshot.isEmpty() && instance.start() == PanelInstance::Start::handedOver)
        return 0;

    // Nothing runs without a database: a broken one stops here, before any window.
    ModelParts parts(Store::shared(), Scanner::shared());
    PanelParts::setInstance(&parts);

    PanelTranslation::install(application, QLocale::system());
    QQmlApplicationEngine engine;
    QQuickWindow *window = PanelEngine::loadWindow(engine);
    if (!window)
        return 1;

    // Stories worth telling reach the desktop from the one panel of the
    // session; the command line never notifies, so a scan it runs beside the
    // panel tells nothing twice.
    DesktopNotifier notifier(parts.model);
    const auto showPanel = [window] {
        window->show();
        window->raise();
        window->requestActivate();
    };
    QObject::connect(&notifier, &DesktopNotifier::panelRequested, window, showPanel);
    QObject::connect(&instance, &PanelInstance::activated, window, showPanel);

    // A snapshot pictures the database as it is, in the default frame or the
    // debug width: it neither scans nor touches the saved frame.
    const auto debugWidth = WindowFrame::debugWidth(qEnvironmentVariable("PELMOR_DEBUG_WIDTH"));
    QSettings settings(QStringLiteral("pelmor"), QStringLiteral("pelmor"));
    WindowFrame frame(window, settings, WindowFrame::placementOn(QGuiApplication::platformName()));
    if (debugWidth)
        frame.center(*debugWidth);
    else if (!snapshot.isEmpty())
        frame.center(WindowFrame::defaultSize.width());
    else
        frame.restore();
    // Xvfb puts the pointer in the middle of the screen: a snapshot keeps the
    // window clear of it, so that no row shows its hover look.
    if (!snapshot.isEmpty())
        window->setPosition(0, 0);

    FloatOnTop::apply(FloatOnTop::stored());
    window->show();

    if (qEnvironmentVariableIsSet("PELMOR_DEBUG_WINDOW"))
        WindowDiagnostic::schedule(window);

    if (!snapshot.isEmpty()) {
        // PELMOR_DEBUG_SNAPSHOT_SETTLED waits for the add-company form's look
        // at a site, to picture what it found.
        std::function<bool()> busy;
        if (qEnvironmentVariableIsSet("PELMOR_DEBUG_SNAPSHOT_SETTLED")) {
            busy = [window] { return isLooking(window->contentItem()); };
        }
        Snapshot::save(window, snapshot, std::move(busy));
    } else {
        window->raise();
        window->requestActivate();
        // Scanning starts once the panel is on screen.
        QObject::connect(window, &QQuickWindow::frameSwapped, &parts.schedule, &ScanSchedule::startScanning,
                         Qt::SingleShotConnection);
    }

    return QGuiApplication::exec();
}

}
