/*
 * Draws the log console with Dear ImGui over the top 45% of the screen. Each DrawOverlay call
 * handles the toggle keys and the claim on typing, and stops there while the console is closed.
 * When open, it copies pointer, keys and typed text from Input into ImGui's IO, builds the window
 * and renders it through the OpenGL 3 backend. The ImGui context is made on first opening and kept
 * until the panel goes; the filter text and the open flag live in the panel itself.
 */
#include "engine/platform/LogConsolePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/core/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/text/Font.h"

namespace engine {

namespace {
constexpr const char* MonospaceFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

ImVec4 ColorOf(LogColor c) {
    switch (c) {
        case LogColor::White: return {0.92f, 0.92f, 0.92f, 1.0f};
        case LogColor::Green: return {0.45f, 0.95f, 0.45f, 1.0f};
        case LogColor::Yellow: return {1.0f, 0.88f, 0.30f, 1.0f};
        case LogColor::Red: return {1.0f, 0.42f, 0.40f, 1.0f};
        case LogColor::Blue: return {0.50f, 0.72f, 1.0f, 1.0f};
    }
    // Reached by a value outside the cases above, which is drawn in plain white.
    return {1, 1, 1, 1};
}

// Ignores letter case. An empty part matches everything, so an empty filter shows every entry.
bool Contains(const std::string& text, const std::string& part) {
    if (part.empty()) return true;
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               // tolower is undefined for negative values, which bytes of UTF-8 text are where
               // char is signed, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// One entry on one line (the clipper needs rows of even height).
void DrawRow(const LogConsoleEntry& e) {
    const ImVec4 color = ColorOf(e.color);
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::TextColored(color, "%8.2f", e.time);
    ImGui::TableSetColumnIndex(1);
    // Log text goes through "%s" so that a percent sign in it is printed and not read as a format.
    ImGui::TextColored(color, "%s", e.key.c_str());
    ImGui::TableSetColumnIndex(2);
    ImGui::TextColored(color, "%s", e.value.c_str());
    ImGui::TableSetColumnIndex(3);
    ImGui::TextColored(color, "%s", e.category.c_str());
}

// ImGui 1.86 reads keys from a table of our choosing: these are the keys its text field needs.
constexpr std::pair<ImGuiKey_, Key> EditKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},             {ImGuiKey_Escape, Key::Escape},   {ImGuiKey_Tab, Key::Tab},
};
}  // namespace

// Owns the ImGui context and what must last between draws. The scale is fixed when it is built, so
// a later change of screen height does not resize the text.
struct LogConsolePanel::Gui {
    ImGuiContext* context = nullptr;
    // Room for 127 bytes and the terminator; a longer filter is cut when copied in.
    char filterText[128] = {};
    std::size_t seenEntries = 0;
    std::vector<std::size_t> shown;  // indices of the entries that pass the filter

    // `scale` sizes the text for the screen (1 at a 720-pixel-high screen).
    explicit Gui(float scale) {
        IMGUI_CHECKVERSION();
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // nothing written beside the game
        io.LogFilename = nullptr;
        // KeyMap tells ImGui which KeysDown slot holds each key. The engine's own Key number is
        // the slot, and DrawOverlay must fill the same ones.
        for (const auto& [imguiKey, key] : EditKeys) io.KeyMap[imguiKey] = static_cast<int>(key);
        // A real font at the screen's size reads better than the built-in bitmap font scaled up.
        std::error_code unreadable;
        const std::string monospace = Font::DefaultFile(MonospaceFont);
        // The error_code form returns false for an unreadable path instead of throwing, and the
        // built-in font is then scaled up. At a scale of 1.5 the font is loaded at 21 pixels.
        if (std::filesystem::is_regular_file(monospace, unreadable)) io.Fonts->AddFontFromFileTTF(monospace.c_str(), std::round(14.0f * scale));
        else io.FontGlobalScale = scale;
        ImGui::StyleColorsDark();
        ImGui::GetStyle().ScaleAllSizes(scale);
        // Needs a current OpenGL context, and so does the shutdown in the destructor.
        ImGui_ImplOpenGL3_Init("#version 330 core");
    }
    ~Gui() {
        // The backend shuts down whichever context is current, so this one is selected first, and
        // it must still exist while the backend releases its data.
        ImGui::SetCurrentContext(context);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(context);
    }
};

// Defined here, below Gui, because destroying the gui member needs the complete type.
LogConsolePanel::LogConsolePanel() = default;
// Gives up the claim on typed keys, which is registered under this panel's address and must not
// outlive it.
LogConsolePanel::~LogConsolePanel() { Input::SetTyping(this, false); }

void LogConsolePanel::DrawOverlay(const OverlayContext& context) {
    if (Input::KeyDown(Key::Backquote) || Input::KeyDown(Key::F1)) open = !open;
    // The open console's filter takes the keys.
    Input::SetTyping(this, open);
    if (!open) return;
    const float width = static_cast<float>(context.width);
    const float height = static_cast<float>(context.height);
    // A 1080-pixel-high screen gives 1.5; anything below 720 stays at 1 so the text remains
    // readable.
    if (!gui) gui = std::make_unique<Gui>(std::max(1.0f, height / 720.0f));
    ImGui::SetCurrentContext(gui->context);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(width, height);
    // ImGui expects a step above zero, and unscaled time keeps the console responsive when game
    // time is slowed or stopped.
    io.DeltaTime = std::max(1e-4f, Time::UnscaledDeltaTime());
    const glm::vec2 pointer = Input::PointerPosition();
    // Input counts y up from the bottom and ImGui counts it down from the top: on a 720-pixel
    // screen, y 700 becomes 20.
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::ScrollDelta();
    for (const auto& [imguiKey, key] : EditKeys) io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
    io.KeyCtrl = Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl);
    io.KeyShift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    // The backquote that opens the console also arrives as typed text; skipping it keeps it out of
    // the filter.
    if (!Input::TypedText().empty() && Input::TypedText() != "`") io.AddInputCharactersUTF8(Input::TypedText().c_str());

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Position and size are set on every draw, so the window follows a resized screen.
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(width, height * 0.45f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Log console", &open, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
        std::snprintf(gui->filterText, sizeof gui->filterText, "%s", filter.c_str());
        ImGui::SetNextItemWidth(width * 0.5f);
        if (ImGui::InputTextWithHint("##filter", "filter", gui->filterText, sizeof gui->filterText)) filter = gui->filterText;
        ImGui::SameLine();
        // Clearing happens before the count and the list read the entries, so this same draw
        // already shows them empty.
        if (ImGui::Button("Clear")) LogConsole::Clear();
        ImGui::SameLine();
        ImGui::Text("%zu entries", LogConsole::Entries().size());

        const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY | ImGuiTableFlags_BordersInnerV |
                                      ImGuiTableFlags_Resizable | ImGuiTableFlags_SizingStretchProp;
        if (ImGui::BeginTable("entries", 4, flags)) {
            ImGui::TableSetupScrollFreeze(0, 1);
            ImGui::TableSetupColumn("time", ImGuiTableColumnFlags_WidthFixed);
            ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthStretch, 1.0f);
            ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 2.0f);
            ImGui::TableSetupColumn("category", ImGuiTableColumnFlags_WidthStretch, 1.0f);
            ImGui::TableHeadersRow();
            const auto& entries = LogConsole::Entries();
            // Read inside the table, which is its own scrolling area, and before this draw's rows
            // are added. The one-pixel slack absorbs fractional scroll positions.
            const bool atBottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
            // Rebuilt on each draw, since entries and filter may both have changed. Indices are
            // stored so that no entry text is copied.
            gui->shown.clear();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const LogConsoleEntry& e = entries[i];
                if (Contains(e.key, filter) || Contains(e.value, filter) || Contains(e.category, filter)) gui->shown.push_back(i);
            }
            // Only the rows in view are laid out (the console keeps up to a thousand entries).
            ImGuiListClipper clipper;
            // The clipper needs the filtered count, not the full one, or the scroll bar would
            // cover rows that do not exist.
            clipper.Begin(static_cast<int>(gui->shown.size()));
            while (clipper.Step())
                for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row)
                    DrawRow(entries[gui->shown[static_cast<std::size_t>(row)]]);
            // Follow new entries while the list is scrolled to its end.
            if (entries.size() != gui->seenEntries && atBottom) ImGui::SetScrollHereY(1.0f);
            gui->seenEntries = entries.size();
            ImGui::EndTable();
        }
    }
    // Required even when Begin returned false, whereas EndTable is called only after BeginTable
    // returned true.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
