/*
 * Copies projection settings and the screen rectangle, not the position, each late update; if
 * either camera reference is empty, nothing changes.
 */
#include "game/presentation/MatchCameraLens.h"

void MatchCameraLens::LateUpdate() {
    const engine::Camera* from = source.Get();
    engine::Camera* to = copy.Get();
    if (!from || !to) return;
    to->SetFieldOfView(from->FieldOfView());
    to->SetNearClipPlane(from->NearClipPlane());
    to->SetFarClipPlane(from->FarClipPlane());
    to->SetOrthographic(from->Orthographic());
    to->SetOrthographicSize(from->OrthographicSize());
    to->SetRect(from->Rect());
}
