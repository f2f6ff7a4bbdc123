#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace lc {

// A program's windows, one of each, kept in the order they were created and freed in the reverse
// order, so that the dialogs go before the main window they belong to.
class WindowSet {
public:
    WindowSet() = default;
    ~WindowSet()
    {
        while (!m_windows.empty()) {
            m_windows.pop_back();
        }
    }
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // A window belonging to the owner (a dialog opens over its main window); none for the main
    // window itself.
    template <typename Window, typename... Arguments>
    Window* Create(Arguments&&... arguments)
    {
        auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        Window* created = window.get();
        m_windows.push_back(std::move(window));
        return created;
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows; // in creation order
};

} // namespace lc
