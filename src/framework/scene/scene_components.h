#pragma once

namespace game {

// Makes the scene components known to object templates: "Camera", "ParticleSystem",
// "MeshRenderer", "CameraAutoAdapt", "CameraManager", "ParticleAutoDestory" and "ParticleAutoHide".
// Safe to call more than once.
//
// Fields (all optional):
//   Camera: orthographicSize.
//   MeshRenderer: mesh ("Cube" or "Quad"), color, drawPriority, sortingLayer, sortingOrder.
//   ParticleSystem: duration, looping, playOnAwake, startDelay, startLifetime,
//     startSpeed, startSize, emissionRateOverTime (a number, or [min, max] for a
//     random value between two), startColor ("#RRGGBB[AA]" or [r, g, b, a?] in 0..1),
//     fadeOut, gravity [x, y], maxParticles, worldSpace, emissionEnabled,
//     bursts [{"time", "count"}], shapeRadius, shapeAngle, shapeDirection [x, y],
//     texture (a sprite reference, "Textures/sheet#sprite"), additive, sortingLayer,
//     sortingOrder.
//   CameraAutoAdapt: designWidth, designHeight.
//   CameraManager: uiCamera, mainCamera (camera objects by path or name).
void RegisterSceneComponentTypes();

}  // namespace game
