#pragma once
// Registers every component of the engine in the component registry, with the properties
// layout files may set: the UI toolkit's (engine/ui/Registration.h, which includes the
// camera and "BoxCollider") and the world's:
//
//   "SphereCollider"      enabled, isTrigger, center, radius
//   "CapsuleCollider"     enabled, isTrigger, center, radius, height, direction (0/1/2 or X/Y/Z)
//   "CharacterController" enabled, center, radius, height, slopeLimit, stepOffset, skinWidth,
//                         minMoveDistance, detectCollisions
//   "Animation"           enabled, clip (a clip path), clips ('|'-separated clip paths),
//                         playAutomatically, wrapMode, cullingType
//   "ParticleSystem"      enabled, duration, loop, startDelay, playOnAwake, simulationSpeed,
//                         startLifetime, emissionRate, emissionEnabled, maxParticles,
//                         useUnscaledTime
//   "MeshRenderer"        enabled, material (a shader name), color, renderQueue, lightmapIndex,
//                         lightmapScaleOffset, castShadows, receiveShadows, sortingOrder
//   "TrailRenderer"       the renderer's, and time, emitting, minVertexDistance, autodestruct,
//                         startWidth, endWidth, startColor, endColor
// A clip path that names no clip is logged and skipped. Wrap modes are "Default", "Once",
// "Loop", "PingPong", "ClampForever"; culling types "AlwaysAnimate", "BasedOnRenderers".
// Call once at start-up; calling again is harmless.
namespace engine {

void RegisterEngineComponents();

}  // namespace engine
