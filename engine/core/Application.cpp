/*
 * Tracks the live delegate and passes lifecycle changes to it and to process-wide listeners. The
 * listeners sit in a static table apart from any Application, so they can register before one
 * exists and outlast it. enterBackground and enterForeground act only on a real change of state,
 * guarded by inBackground_.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <utility>

#include "engine/core/Director.h"

namespace engine {
namespace {

Application* g_current = nullptr;

struct Listeners {
    Application::ListenerId next = 1;
    std::vector<std::pair<Application::ListenerId, Application::Listener>> items;
};

// Never destroyed, like the director: listeners remove themselves from
// destructors of statics that run in any order at exit.
Listeners& listeners() {
    static Listeners* l = new Listeners();
    return *l;
}

}  // namespace

Application::Application() {
    g_current = this;
}

Application::~Application() {
    // A newer application may have taken over g_current; destroying the older one must not clear
    // it.
    if (g_current == this) g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

bool Application::launch() {
    return applicationDidFinishLaunching();
}

void Application::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    applicationDidEnterBackground();
    notify(Event::DidEnterBackground);
}

void Application::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    applicationWillEnterForeground();
    notify(Event::WillEnterForeground);
}

void Application::terminate() {
    // end() only sets a flag; the director tears down in a later step(), so listeners are told
    // before that teardown.
    Director::instance().end();
    notify(Event::WillTerminate);
}

Application::ListenerId Application::addListener(Listener listener) {
    auto& l = listeners();
    const ListenerId id = l.next++;
    l.items.emplace_back(id, std::move(listener));
    return id;
}

void Application::removeListener(ListenerId id) {
    auto& items = listeners().items;
    items.erase(
        std::remove_if(items.begin(), items.end(), [id](const auto& p) { return p.first == id; }),
        items.end());
}

void Application::notify(Event event) {
    // Copy: a listener may remove itself.
    auto items = listeners().items;
    for (auto& [id, fn] : items) {
        if (fn) fn(event);
    }
}

}  // namespace engine
