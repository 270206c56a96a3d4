#pragma once

#include "platform/render/renderer.h"

namespace Varnel::Game {

/// Plays the cells of a sheet on its renderer's material, left to right and then downward.
class AnimatedOffset : public Component {
public:
    static void Describe(Type<AnimatedOffset>& type);

    int colCount = 4;
    int rowCount = 4;
    /// The first cell, from the top left.
    int rowNumber = 0;
    int colNumber = 0;
    int totalCells = 4;
    int fps = 10;
    /// Stays on the last cell rather than loops.
    bool onlyOne = false;

private:
    void OnCreate() override { renderer = Require<Renderer>(); }
    void OnEnable() override { currentTime = 0; }
    void OnFrame() override { SetSpriteAnimation(); }
    void SetSpriteAnimation();

    Ref<Renderer> renderer;
    float currentTime = 0;
};

/// Starts its object's Animation after a delay, so that neighbours run out of step. One that plays by itself is left
/// alone.
class AnimatorOffsetPlay : public Component {
public:
    static void Describe(Type<AnimatorOffsetPlay>& type);

    float offsetTime = 2;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Varnel::Game
