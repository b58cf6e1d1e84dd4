// An in-memory toolkit dialog for tests of the calculator's logic without
// widgets: controls by id with texts, lists, sliders and enabled flags, the
// data exchange of bound members, and a record of message boxes.
#pragma once

#include "toolkit/api/Dialog.h"
#include "units/testing/FakeComboBox.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vennic::testing {

using FakeList = FakeComboBox;

class FakeDialog : public toolkit::Dialog {
public:
    using toolkit::Dialog::On;
    void On(int id, toolkit::Event event, toolkit::Handler handler) override
    {
        handlers[{id, event}] = std::move(handler);
    }
    void OnChange(int, toolkit::ChangeHandler) override {}
    void OnInit(std::function<void()> handler) override { init = std::move(handler); }
    void OnSystemCommand(std::function<void(int)> handler) override { systemCommand = std::move(handler); }

    // Writes the members and runs the start-up handler, as a modal run does
    // first, then ends as modalResult says.
    int DoModal() override
    {
        UpdateData(false);
        if (init) init();
        return modalResult;
    }
    void EndDialog(int) override {}
    void OnOK() override {}
    void OnCancel() override {}
    std::unique_ptr<Dialog> CreateDialog(const toolkit::DialogTemplate&) override
    {
        auto child = std::make_unique<FakeDialog>();
        child->modalResult = childModalResult;
        return child;
    }

    void BindText(int id, std::string& member) override { bindings.push_back({id, &member, false}); }
    void BindListText(int id, std::string& member) override { bindings.push_back({id, &member, true}); }
    void BindNumber(int, double&) override {}
    bool UpdateData(bool save) override
    {
        for (const Binding& b : bindings) {
            if (save)
                *b.member = b.list ? Shown(b.id) : texts[b.id];
            else if (b.list)
                Select(b.id, *b.member);
            else
                texts[b.id] = *b.member;
        }
        return true;
    }

    void SetText(int id, const std::string& text) override { texts[id] = text; }
    std::string GetText(int id) const override
    {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    CComboBox* ComboBox(int id) override { return &lists[id]; }
    void EnableControl(int id, bool enable) override { disabled[id] = !enable; }
    bool IsControlEnabled(int id) const override
    {
        const auto it = disabled.find(id);
        return it == disabled.end() || !it->second;
    }
    void SetFocus(int) override {}
    void SetControlIcon(int id, const toolkit::Icon& icon) override { iconData[id] = icon.imageData; }
    void SetSliderPos(int id, int position, bool) override { sliders[id] = std::clamp(position, 0, 100); }
    int GetSliderPos(int id) const override
    {
        const auto it = sliders.find(id);
        return it == sliders.end() ? 0 : it->second;
    }
    void SetScrollRange(int, int, int) override {}
    void SetScrollPos(int, int) override {}
    int GetScrollPos(int) const override { return 0; }
    void SetCheck(int, bool) override {}
    bool GetCheck(int) const override { return false; }
    void CheckRadioButton(int, int, int) override {}
    int GetCheckedRadioButton(int, int) const override { return 0; }
    void SetCaption(const std::string& text) override { caption = text; }
    std::string GetCaption() const override { return caption; }
    void SetWindowIcon(const toolkit::Icon& icon) override { windowIcon = icon.imageData; }
    void AppendMenuSeparator() override { menu.emplace_back(0, ""); }
    void AppendMenuEntry(int commandId, const std::string& text) override { menu.emplace_back(commandId, text); }
    void EnableMenuEntry(int commandId, bool enable) override { inactiveMenu[commandId] = !enable; }
    bool IsMenuEntryEnabled(int commandId) const override
    {
        const auto it = inactiveMenu.find(commandId);
        return it == inactiveMenu.end() || !it->second;
    }
    void SetMenuEntryKey(int commandId, const std::string& key, bool) override { menuKeys[commandId] = key; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    using toolkit::Dialog::MessageBox;
    void MessageBox(const std::string& text, MessageKind) override { messages.push_back(text); }
    std::optional<toolkit::SaveFileChoice> ChooseSaveFile(const toolkit::SaveFileRequest&) override
    {
        return std::nullopt;
    }
    void Pause(int) override {}
    void SetSliderScale(int id, double atMinimum, double atMaximum, const std::string& unit, double value) override
    {
        sliderScales[id] = {atMinimum, atMaximum, unit, value};
    }
    struct SliderScale {
        double atMinimum, atMaximum;
        std::string unit;
        double value;
    };
    std::map<int, SliderScale> sliderScales;
    void Announce(const std::string& text) override { announced.push_back(text); }
    std::vector<std::string> announced;  // what a screen reader was told, in order
    void Describe(int id, const std::string& text) override { descriptions[id] = text; }
    std::map<int, std::string> descriptions;
    void SetHeard(int id, bool heard) override { unheard[id] = !heard; }
    std::map<int, bool> unheard;  // labels a screen reader passes over

    // --- the user's side --------------------------------------------------------
    void Fire(int id, toolkit::Event event, int value = 0)
    {
        const auto it = handlers.find({id, event});
        if (it != handlers.end()) it->second(toolkit::Notification{id, event, value});
    }
    void Type(int id, const std::string& text) { texts[id] = text; }
    void Pick(int id, int position)
    {
        lists[id].selected = position;
        Fire(id, toolkit::Event::Changed);
    }
    void Drag(int slider, int position)
    {
        sliders[slider] = position;
        Fire(slider, toolkit::Event::Changed, position);
        Fire(slider, toolkit::Event::Released, position);
    }
    // The text a list shows.
    std::string Shown(int id)
    {
        FakeList& list = lists[id];
        return list.selected >= 0 ? list.GetLBText(list.selected) : texts[id];
    }

    int modalResult = toolkit::IdCancel;       // how DoModal ends
    int childModalResult = toolkit::IdCancel;  // how the dialogs this one opens end
    std::map<std::pair<int, toolkit::Event>, toolkit::Handler> handlers;
    std::function<void()> init;
    std::function<void(int)> systemCommand;
    std::map<int, std::string> texts;
    std::map<int, FakeList> lists;
    std::map<int, bool> disabled;
    std::map<int, int> sliders;
    std::map<int, std::string> iconData;
    std::vector<std::pair<int, std::string>> menu;
    std::map<int, bool> inactiveMenu;
    std::map<int, std::string> menuKeys;
    std::string clipboard;
    std::vector<std::string> messages;
    std::string caption;
    std::string windowIcon;

private:
    struct Binding {
        int id;
        std::string* member;
        bool list;
    };

    // A list's text selects its first entry that begins with it, letter case ignored.
    void Select(int id, const std::string& text)
    {
        FakeList& list = lists[id];
        texts[id] = text;
        for (int i = 0; i < list.GetCount(); ++i) {
            const std::string& entry = list.entries[static_cast<std::size_t>(i)];
            if (entry.size() >= text.size() && std::equal(text.begin(), text.end(), entry.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                })) {
                list.selected = i;
                return;
            }
        }
    }

    std::vector<Binding> bindings;
};

}  // namespace vennic::testing
