#pragma once

#include <QDateTime>

class Store;

// A made-up but lifelike set of companies for pictures and demonstrations,
// written through the store as discovery and scans would write it: seven
// companies (one with a logo, one with a failing feed, one still quiet),
// stories of every grade from one to six outlets, read and unread, one
// hidden item, and links. Nothing touches the network.
namespace DemoData {

// Fills a fresh database; items are dated back from now. A logo is written
// to the logos directory beside the database the environment names.
void fill(Store &store, const QDateTime &now);

// Fills a fresh database with a crowd for the widest counts the footer
// shows: 1234 companies with 5678 feeds, 910 of them failing, no items.
void fillCrowd(Store &store);

}
