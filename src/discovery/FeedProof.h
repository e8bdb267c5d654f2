#pragma once

#include "FeedDeclarations.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <utility>

// Proving that an address serves a feed, and guessing where a site keeps
// feeds it does not declare.
namespace Discovery {

// The usual feed paths, tried when a site declares no working feed, with the
// kind a feed found there gets.
const QList<std::pair<QString, SourceKind>> &probes();

// A proof reads at most this much of a candidate: a feed shows complete
// entries long before, so a longer one is judged by its start.
inline constexpr qint64 proofBodyLimit = 2 * 1024 * 1024;
// Proofs running at once, which bounds a run's requests in flight and the
// memory of the bodies they read.
inline constexpr qsizetype maxProofsInFlight = 8;

// Whether url answers with a document the feed parser reads, whole or, past
// proofBodyLimit, by the complete entries of its start (so a JSON Feed that
// long never counts); bodies of 64 bytes or fewer never count.
QCoro::Task<bool> isFeed(QString url, QDeadlineTimer deadline = QDeadlineTimer::Forever);

// The feeds among candidates, checked maxProofsInFlight at a time, in the
// order the checks complete.
QCoro::Task<QList<FoundFeed>> prove(QList<FoundFeed> candidates, QDeadlineTimer deadline = QDeadlineTimer::Forever);

// The probe paths on https://domain that hold a feed, proved as candidates
// are, in the order they answer; each titled with its kind's text.
QCoro::Task<QList<FoundFeed>> probe(QString domain, QDeadlineTimer deadline = QDeadlineTimer::Forever);

}
