#include "SnapshotReader.h"

SnapshotReader::SnapshotReader(const QString &databasePath, QObject *parent)
    : QObject(parent)
    , m_context(new QObject)
    , m_builder(std::make_unique<SnapshotBuilder>(databasePath))
{
    m_thread.setObjectName(QStringLiteral("pelmor snapshots"));
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

SnapshotReader::~SnapshotReader()
{
    m_thread.quit();
    m_thread.wait();
}

template<typename Build>
quint64 SnapshotReader::ask(bool isRead, Build build)
{
    const quint64 request = ++m_asked;
    if (isRead)
        m_latestRead->store(request);
    QMetaObject::invokeMethod(m_context, [this, builder = m_builder.get(), latestRead = m_latestRead, request, isRead,
                                          build = std::move(build)] {
        std::optional<ModelSnapshot> snapshot;
        // A read that a later read has superseded is not even started.
        if (!isRead || latestRead->load() == request)
            snapshot = build(*builder);
        // Queued to this object on its own thread: dropped unread if it is gone.
        QMetaObject::invokeMethod(
            this, [this, request, snapshot = std::move(snapshot)]() mutable { answer(request, std::move(snapshot)); },
            Qt::QueuedConnection);
    });
    return request;
}

void SnapshotReader::answer(quint64 request, std::optional<ModelSnapshot> snapshot)
{
    m_answered = std::max(m_answered, request);
    // Built after everything asked before it, the answer to the latest
    // request holds theirs too; one to an earlier request would show, for a
    // moment, a state older than what the panel already shows of its own
    // changes.
    if (snapshot && request == m_asked) {
        m_delivered = request;
        Q_EMIT ready(*snapshot, request);
    }
    resumeAnswered();
    if (isIdle())
        Q_EMIT idle();
}

void SnapshotReader::resumeAnswered()
{
    QList<std::coroutine_handle<>> resumed;
    m_waiting.removeIf([&](const std::pair<quint64, std::coroutine_handle<>> &waiting) {
        if (!isAnswered(waiting.first))
            return false;
        resumed.append(waiting.second);
        return true;
    });
    for (const std::coroutine_handle<> waiting : std::as_const(resumed))
        waiting.resume();
}

quint64 SnapshotReader::read(const SnapshotView &view)
{
    return ask(true, [view](SnapshotBuilder &builder) { return builder.read(view); });
}

quint64 SnapshotReader::mark(const SnapshotView &view, const ItemMarks &marks)
{
    return ask(false, [view, marks](SnapshotBuilder &builder) { return builder.mark(view, marks); });
}

quint64 SnapshotReader::rebuild(const SnapshotView &view)
{
    return ask(false, [view](SnapshotBuilder &builder) { return builder.rebuild(view); });
}

ModelSnapshot SnapshotReader::readNow(const SnapshotView &view)
{
    const quint64 request = ++m_asked;
    m_latestRead->store(request);
    ModelSnapshot snapshot;
    QMetaObject::invokeMethod(
        m_context, [&] { snapshot = m_builder->read(view); }, Qt::BlockingQueuedConnection);
    // What was asked before was answered on the thread first; its answers,
    // still on their way here, are older than this one and are dropped.
    m_answered = request;
    m_delivered = request;
    resumeAnswered();
    return snapshot;
}
