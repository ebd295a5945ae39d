#pragma once

#include "engine/scene/template.h"
#include "server/storage/storage_manager.h"
#include "ui/nodes/ui_node.h"

namespace glintrove {

/// The base of every screen, dialog and pop-up. Overrides of the pool hooks call the base first.
class UILayer : public UINode {
public:
    /// Raised when a showing starts to close, and when the screen is back in the pool. Every spawn empties both.
    Event<> onClosing, onDespawn;
    /// Keeps the screen out of the back-key stack.
    bool ignoreBackButton = false;

    void OnSpawned() override;
    void OnDespawned() override;

    /// Acts once per showing.
    void Close();
    bool IsClosing() const { return isClosing; }
    /// The back key's question: true when the screen has dealt with it and may leave the stack.
    virtual bool OnCloseTap();
    /// Leaves the back-key stack while staying open.
    void DisableBackButtonSupport();

    /// The same callback, but lapsing when this showing starts to close: for answers that may come late.
    template <class... Args>
    Callback<Args...> WhileShown(const Callback<Args...>& callback) {
        return {showingOwner.get(), callback};
    }

    /// Asks the store, with a listener that stays until this showing starts to close.
    std::shared_ptr<GeneralStorage> GetDataWithNotificationHandler(const std::string& key, DataActuality actuality,
                                                                   const DataListener& listener);
    /// The same without ever asking the server.
    void ListenToDataUpdate(const std::string& key, const DataListener& listener);

protected:
    /// Opens another screen directly over this one.
    template <class Layer>
    Layer& OpenAbove() {
        return static_cast<Layer&>(OpenAbove(TemplateOf<Layer>()));
    }

    /// The last step of `Close`. An override may play an animation first and call the base at its end.
    virtual void OnClose() { Despawn(); }

private:
    UILayer& OpenAbove(const Template<UILayer>& source) const;

    /// Lives from the spawn to the start of closing.
    std::unique_ptr<Tracked> showingOwner;
    bool isClosing = false;
};

}  // namespace glintrove
