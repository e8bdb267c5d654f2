/*
 * Resolves a name with Qt's asynchronous host lookup and awaits the answer through a QPromise's
 * future, racing it against a single-shot timer set for the deadline.
 */
#include "HostLookup.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTimer>

#include <memory>

QCoro::Task<QHostInfo> lookUpHost(QString name, QDeadlineTimer deadline)
{
    QPromise<QHostInfo> promise;
    const QFuture<QHostInfo> answer = promise.future();
    promise.start();
    const auto settle = [&promise, answer](const QHostInfo &info) {
        // Whichever of the lookup and the timer answers first wins; the other finds the future
        // finished and adds nothing.
        if (answer.isFinished())
            return;
        promise.addResult(info);
        promise.finish();
    };
    // Gone before the promise, so that neither callback outlives it.
    const auto context = std::make_unique<QObject>();
    const int lookup = QHostInfo::lookupHost(name, context.get(), settle);
    if (!deadline.isForever()) {
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()),
                           context.get(), [&, lookup] {
                               // The abandoned lookup is aborted and settled with an error
                               // carrying the same lookup id.
                               QHostInfo::abortHostLookup(lookup);
                               QHostInfo failed(lookup);
                               failed.setError(QHostInfo::UnknownError);
                               failed.setErrorString(QStringLiteral("The request timed out."));
                               settle(failed);
                           });
    }
    co_return co_await answer;
}
