// The builder's thread: what it hands back, and when.
#include "ModelTesting.h"
#include "SnapshotReader.h"

#include <gtest/gtest.h>

namespace {

// Adds a SnapshotReader on the fixture's database path and records, in order, every snapshot and
// request number that it emits through ready.
class SnapshotReading : public ModelTest
{
protected:
    SnapshotReading() { connect(); }

    // Takes the store's current itemsVersion, so a view asked after a write carries the newer
    // version.
    SnapshotView view() { return {.window = TimeWindow::all, .itemsVersion = t.store->itemsVersion()}; }

    void waitForAnswers() { EXPECT_TRUE(waitUntil([&] { return reader.isIdle(); })); }

    QStringList titles() const
    {
        QStringList shown;
        // Reads only the newest snapshot handed over, so at least one must have arrived.
        for (const Company &company : handed.last().companies) {
            for (const Story &story : company.stories)
                shown.append(story.title);
        }
        return shown;
    }

    SnapshotReader reader{t.path()};
    QList<quint64> requests;
    QList<ModelSnapshot> handed;

private:
    void connect()
    {
        QObject::connect(&reader, &SnapshotReader::ready, [this](const ModelSnapshot &snapshot, quint64 request) {
            handed.append(snapshot);
            requests.append(request);
        });
    }
};

TEST_F(SnapshotReading, OnlyTheLatestRequestIsHandedOver)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 item = addItem(acme, "Acme opens a plant", "reuters.com", 10);

    // Four requests go in back to back, and only the number that rebuild returns comes back; the
    // earlier ones hand nothing over.
    reader.read(view());
    reader.mark(view(), {.ids = {item}, .isRead = true});
    reader.read(view());
    const quint64 last = reader.rebuild(view());
    waitForAnswers();

    EXPECT_EQ(requests, QList<quint64>{last});
    EXPECT_EQ(titles(), QStringList{"Acme opens a plant"});
}

// A write the model makes, before or while the builder reads, shows in the
// snapshot of the read asked after it.
TEST_F(SnapshotReading, AWriteShowsInTheNextRead)
{
    // In the false pass the first read finishes before the second item is added. In the true pass
    // the item is added while that read may still be running.
    for (const bool whileReading : {false, true}) {
        SCOPED_TRACE(whileReading ? "while reading" : "after a read");
        const qint64 acme = addCompany("Acme", "acme.example");
        addItem(acme, "Acme opens a plant", "reuters.com", 10);
        reader.read(view());
        if (!whileReading)
            waitForAnswers();
        addItem(acme, "Acme recalls every widget", "reuters.com", 5);
        reader.read(view());
        waitForAnswers();

        // Expected newest first, the 5-minute item ahead of the 10-minute one.
        EXPECT_EQ(titles(), QStringList({"Acme recalls every widget", "Acme opens a plant"}));
        // Removing the company lets the next pass start over with a fresh Acme.
        t.store->removeCompany(acme, "acme.example");
    }
}

TEST_F(SnapshotReading, AReaderGoneWithRequestsOnTheirWayEndsQuietly)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    addItem(acme, "Acme opens a plant", "reuters.com", 10);
    auto gone = std::make_unique<SnapshotReader>(t.path());
    // Twenty reads are queued and the reader is destroyed before they finish. The test passes if
    // the pending events are processed without a crash or hang.
    for (int i = 0; i < 20; ++i)
        gone->read(view());
    gone.reset();
    QCoreApplication::processEvents();
}

}
