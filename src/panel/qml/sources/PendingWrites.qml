import QtQuick
import QtQuick.Window

// Makes switches answer the click at once. set() shows the new state
// straight away and queues the write (a store call and a reload of the whole
// model); the writes run after the next frame, so the switch has already
// moved when the reload starts. Once written, the states are forgotten and
// the reloaded model shows what really happened.
Item {
    id: writes

    // Key to { value, order }: what the user last set, not yet written.
    property var states: ({})
    property int order: 0
    property var queue: []

    // The state to show for the key: the one just set, else the stored one.
    function value(key, stored) {
        return key in states ? states[key].value : stored
    }

    // The most recently set of several keys that decide one state, as
    // { value, order }, or null when none of them is pending.
    function latest(keys) {
        let found = null
        for (const key of keys) {
            const state = states[key]
            if (state !== undefined && (found === null || state.order > found.order))
                found = state
        }
        return found
    }

    // Shows the value under the key (or each of several keys) at once and
    // queues the write that stores it.
    function set(keys, value, write) {
        const next = Object.assign({}, states)
        ++order
        for (const key of [].concat(keys))
            next[key] = { value: value, order: order }
        states = next
        queue.push(write)
        if (!fallback.running)
            fallback.start()
    }

    // Runs every queued write now.
    function flush() {
        fallback.stop()
        const pending = queue
        queue = []
        pending.forEach(write => write())
        states = ({})
    }

    Connections {
        target: writes.Window.window
        function onFrameSwapped() {
            if (writes.queue.length > 0)
                writes.flush()
        }
    }

    // Without a frame (a hidden window) the writes still happen.
    Timer {
        id: fallback
        interval: 100
        onTriggered: writes.flush()
    }
}
