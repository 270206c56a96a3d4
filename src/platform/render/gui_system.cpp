/*
 * Runs the immediate GUI of all running clients through ImGui and passes the result to a
 * rasterizer. Clients register themselves in a shared list when constructed. Update feeds input to
 * ImGui, opens one window over the whole screen, calls each client inside it and closes the frame.
 * Draw then converts the finished draw data to triangles, so it shows the picture of the latest
 * Update.
 */
#include "platform/render/gui_system.h"

#include <imgui.h>

#include <array>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/drawing/rasterizer.h"
#include "platform/render/gui.h"
#include "platform/scene/component.h"
#include "platform/storage/package.h"

namespace Varnel {

namespace {

constexpr float FONT_PIXELS = 18;
constexpr std::array MOUSE_BUTTONS{Key::Mouse0, Key::Mouse1, Key::Mouse2};

/// Every client in existence, those of templates included, in the order of their making.
std::vector<GuiClient*> clients;

// Collects references first, because a client's OnGui may create or destroy clients and so change
// the list. A client that is no component is passed over.
std::vector<Ref<Component>> RunningClients() {
    std::vector<Ref<Component>> running;
    for (GuiClient* client : clients) {
        auto* component = dynamic_cast<Component*>(client);
        if (component && component->IsRunning()) running.emplace_back(component);
    }
    return running;
}

Bitmap BuildFontAtlas() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.AddFontFromFileTTF(Package::Current().Locate("fonts/regular.ttf").c_str(), FONT_PIXELS);
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap atlas(width, height);
    // Copies the coverage into all four channels: 0x80 becomes 0x80808080, and full coverage
    // becomes opaque white.
    for (Pixel& pixel : std::span(atlas.Row(0), atlas.Row(height))) pixel = *coverage++ * 0x01010101u;
    return atlas;
}

// Has to run before NewFrame, which works out clicks, drags and the mouse's movement from these
// values.
void HandOverInput() {
    const InputSystem& input = InputSystem::Current();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Display::Size().x, Display::Size().y};
    io.DeltaTime = Time::FRAME;
    io.MousePos = {input.MousePosition().x, input.MousePosition().y};
    io.MouseWheel = input.MouseWheel();
    for (size_t i = 0; i < MOUSE_BUTTONS.size(); ++i) io.MouseDown[i] = Input::IsHeld(MOUSE_BUTTONS[i]);
}

// Leaves a window and a clip open, which Update closes in reverse order. The window has no
// background or decoration, so only what the clients draw is seen.
void BeginScreenWindow() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    // The window's padding and border would clip a band off every edge of the screen; its layout keeps them.
    ImGui::PushClipRect({0, 0}, ImGui::GetIO().DisplaySize, false);
}

Vertex ToVertex(const ImDrawVert& vertex, const PixelBox& source) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, vertex.pos.y},
            source.Min() + Vec2(vertex.uv.x, vertex.uv.y) * source.Size(),
            {color.x, color.y, color.z, color.w}};
}

}  // namespace

GuiClient::GuiClient() { clients.push_back(this); }

// Keeps the list free of dangling pointers.
GuiClient::~GuiClient() { std::erase(clients, this); }

struct GuiSystem::Context {
    // Without a file name ImGui neither loads nor saves window settings.
    Context() { ImGui::GetIO().IniFilename = nullptr; }

    // Must stay above the atlas: members are built in order, and building the atlas needs a
    // current ImGui context. Destruction goes the other way.
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> imgui{ImGui::CreateContext(),
                                                                          ImGui::DestroyContext};
    Image atlas{BuildFontAtlas()};
};

GuiSystem::GuiSystem() = default;
GuiSystem::~GuiSystem() = default;

void GuiSystem::Update() {
    const auto running = RunningClients();
    hasPicture = !running.empty();
    // Without clients no ImGui frame is begun, and Draw does nothing either.
    if (!hasPicture) return;
    if (!context) context = std::make_unique<Context>();

    HandOverInput();
    ImGui::NewFrame();
    BeginScreenWindow();
    for (const Ref<Component>& component : running) {
        // An earlier client in this same loop may have destroyed or stopped this one.
        if (!component || !component->IsRunning()) continue;
        // The component's address keeps equal labels of different clients apart.
        ImGui::PushID(component.Get());
        Guarded(*component, [&component] { component.As<GuiClient>()->OnGui(); });
        ImGui::PopID();
    }
    ImGui::PopClipRect();
    ImGui::End();
    // Ends the frame and builds the draw data, which stays valid until the next NewFrame.
    ImGui::Render();
}

void GuiSystem::Draw(Rasterizer& raster) const {
    if (!hasPicture) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<Vertex> vertices;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const auto* sprite = static_cast<const SpriteRegion*>(command.TextureId);
            // No texture id means ImGui's own font atlas, as its id is not set here; other ids are
            // regions from the Gui functions.
            const Brush brush = sprite ? Brush{}.With(sprite->image, sprite->box) : Brush{}.With(&context->atlas);
            vertices.clear();
            // Indices are resolved into plain vertices, three for each triangle, because the
            // rasterizer takes no index buffer.
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                vertices.push_back(ToVertex(list->VtxBuffer[index], brush.source));
            }
            const ImVec4& clip = command.ClipRect;
            // ImGui gives the clip as two corners: 10, 20, 110, 70 becomes a box 100 wide and 50
            // high. The last command's clip remains set on the rasterizer afterwards.
            raster.SetClip(PixelBox::Nearest({clip.x, clip.y, clip.z - clip.x, clip.w - clip.y}));
            raster.DrawTriangles(brush, vertices);
        }
    }
}

}  // namespace Varnel
