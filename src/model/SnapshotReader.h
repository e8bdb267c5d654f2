#pragma once

#include "ModelSnapshot.h"
#include "SnapshotBuilder.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <coroutine>
#include <memory>

// Runs a SnapshotBuilder on a thread of its own, over its own connection to
// the database, and hands snapshots back on the owner's thread. Requests are
// built in the order asked, each on what the ones before it left, and only
// the answer to the latest request is handed back: a request supersedes
// those before it, and a read superseded by a later read is not even made.
class SnapshotReader : public QObject
{
    Q_OBJECT

public:
    explicit SnapshotReader(const QString &databasePath, QObject *parent = nullptr);
    // Waits for the thread to finish what it is doing; what is still asked
    // is dropped.
    ~SnapshotReader() override;

    // Each asks the thread for a snapshot and returns at once with the
    // number of the request; ready() hands the snapshot over.
    quint64 read(const SnapshotView &view);
    quint64 mark(const SnapshotView &view, const ItemMarks &marks);
    quint64 rebuild(const SnapshotView &view);
    // A read, waited for: for the first frame, which shows what is stored.
    ModelSnapshot readNow(const SnapshotView &view);

    // Whether every request asked has been answered or dropped.
    [[nodiscard]] bool isIdle() const { return m_answered == m_asked; }

    // Awaits the answer to a request: a coroutine resumes once its snapshot,
    // or a later one, has been handed over, or nothing more is to come. One
    // whose reader is gone first is never resumed.
    auto answered(quint64 request)
    {
        struct Awaiter {
            SnapshotReader &reader;
            quint64 request;

            [[nodiscard]] bool await_ready() const noexcept { return reader.isAnswered(request); }
            void await_suspend(std::coroutine_handle<> waiting) { reader.m_waiting.append({request, waiting}); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this, request};
    }

Q_SIGNALS:
    void ready(const ModelSnapshot &snapshot, quint64 request);
    // Every request asked so far has been answered or dropped.
    void idle();

private:
    template<typename Build>
    quint64 ask(bool isRead, Build build);
    void answer(quint64 request, std::optional<ModelSnapshot> snapshot);
    [[nodiscard]] bool isAnswered(quint64 request) const { return m_delivered >= request || isIdle(); }
    void resumeAnswered();

    QThread m_thread;
    QObject *m_context; // lives on m_thread; the builder's work is queued to it
    std::unique_ptr<SnapshotBuilder> m_builder; // used on m_thread only
    // The latest read asked, read by the thread to skip reads already
    // superseded before they start.
    std::shared_ptr<std::atomic<quint64>> m_latestRead = std::make_shared<std::atomic<quint64>>(0);
    quint64 m_asked = 0;
    quint64 m_answered = 0;
    quint64 m_delivered = 0;
    QList<std::pair<quint64, std::coroutine_handle<>>> m_waiting; // for answered()
};
