#pragma once

#include <QList>
#include <QString>

// A feed list as feed readers exchange it: feeds grouped under outlines.
struct OpmlFeed {
    QString url;
    QString title;
    // The feed's site, when the outline names one.
    QString siteUrl;
    // Oxbell's own marks, when the list came from Oxbell: the kind's text and
    // the switch. Other readers' lists carry neither.
    QString kind;
    bool enabled = true;
};

// The feeds directly under one outline. A feed at the top level of the
// list is a group of its own, with no name.
struct OpmlGroup {
    QString name;
    QString siteUrl;
    QList<OpmlFeed> feeds;
};
