#pragma once

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;

// What every engine that draws the panel needs, the application's and the
// tests' alike. The panel shows text from feeds and pages; such text must
// never make the engine fetch anything, so the engine has no network of its
// own (logos come from the store, symbols from the resources) and the
// tooltips every item shares draw plain text.
namespace PanelEngine {

// Sets up `engine` for the Pelmor module before anything is loaded.
void prepare(QQmlEngine &engine);

// Prepares `engine` and loads the panel's window into it, with a PointerRest
// of its own; null when the window did not load. The program and the
// benchmarks draw the same panel.
QQuickWindow *loadWindow(QQmlApplicationEngine &engine);

// How many requests the panel's engines have refused in this process.
int refusedRequests();

} // namespace PanelEngine
