#pragma once
// A kind of car as plain data: the boxes it is made of, its wheels, its windshield, its colours
// and its tuning. BuildCar turns one into a car in a scene; a car file holds one of these.
// Car space: the root sits on the road under the middle of the car, y up, the car faces +z
// and +x is its right-hand side. Lengths are world units (about metres).

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

/// Which colour of the car's palette a box is painted with.
enum class CarPaint { Body, Accent, Trim, Glass, Headlight, Taillight };

/// The picture a destroyed part shows on the destruction display.
enum class CarPartIcon { Panel, Hood, Roof, Door, Bumper, Trunk, Light, Glass };

/// The colours of one car.
struct CarPalette {
    /// Paint of the panels, doors, hood and roof.
    engine::Color body{0.8f, 0.1f, 0.1f, 1.0f};
    /// Paint of the bumpers and stripes.
    engine::Color accent{0.2f, 0.2f, 0.22f, 1.0f};
    /// The dark parts: the core behind the panels, grille, pillars, underbody.
    engine::Color trim{0.12f, 0.12f, 0.14f, 1.0f};
    /// Window glass; its alpha is how much of the inside shows through.
    engine::Color glass{0.55f, 0.75f, 0.9f, 0.55f};
    /// Headlights (they glow a little).
    engine::Color headlight{1.0f, 0.97f, 0.8f, 1.0f};
    /// Tail lights (they glow a little).
    engine::Color taillight{0.9f, 0.08f, 0.06f, 1.0f};
    /// Tyres.
    engine::Color tire{0.08f, 0.08f, 0.09f, 1.0f};
    /// Hub caps and their spokes.
    engine::Color hub{0.75f, 0.76f, 0.78f, 1.0f};
};

/// One box of a car: a body part, a glass pane or the main body.
struct CarBox {
    /// Object name.
    std::string name;
    /// Full size along the box's own axes.
    glm::vec3 size{1.0f};
    /// Centre in car space.
    glm::vec3 position{0.0f};
    /// Euler angles in degrees (z, then x, then y) in car space.
    glm::vec3 rotation{0.0f};
    /// Palette colour it is painted with.
    CarPaint paint = CarPaint::Body;
    /// Mass of its rigid body.
    float mass = 0.5f;
    /// Picture shown when the part comes off.
    CarPartIcon icon = CarPartIcon::Panel;
};

/// One visual wheel (no collider; it spins while the car drives).
struct CarWheel {
    /// Hub centre in car space.
    glm::vec3 position{0.0f};
    /// Tyre radius.
    float radius = 0.36f;
    /// Tyre width.
    float width = 0.24f;
};

/// The windshield: one intact pane that swaps for a grid of loose pieces when its joint breaks.
struct CarWindshield {
    /// The intact pane (a glass pane with a joint like the others).
    CarBox glass;
    /// Pieces across the pane's width.
    int columns = 4;
    /// Pieces along the pane's length.
    int rows = 3;
    /// Mass of each piece.
    float pieceMass = 0.05f;
};

/// A kind of car.
struct CarAsset {
    /// Name of the kind ("Sedan"); also the car object's name.
    std::string name;
    /// Its colours.
    CarPalette palette;
    /// The core the parts are jointed to; kinematic with its collider off until the wheel arms the car.
    CarBox mainBody;
    /// Breakable body parts, each jointed to the main body with bodyBreakForce.
    std::vector<CarBox> bodyParts;
    /// Breakable glass panes besides the windshield, jointed with glassBreakForce.
    std::vector<CarBox> glassPanes;
    /// The windshield.
    CarWindshield windshield;
    /// The four visual wheels.
    std::vector<CarWheel> wheels;
    /// Break force and break torque of every body-part joint.
    float bodyBreakForce = 1500.0f;
    /// Break force and break torque of every glass joint.
    float glassBreakForce = 900.0f;
    /// Elevation in degrees of the wheel's jump toward this car.
    float jumpHeight = 15.0f;
    /// Driving speed once the cars are started (units per second).
    float startMoveSpeed = 10.0f;
    /// Wheel spin in degrees per unit travelled (360 / (2 pi r) rolls without slipping).
    float wheelRotateSpeed = 160.0f;
    /// Chance that a loose part's collision spawns a hit effect.
    float hitEffectChance = 0.35f;
    /// Hit effects each body part may spawn.
    int hitEffectCount = 2;
    /// Where the smoke rises from, in car space.
    glm::vec3 smokePosition{0.0f, 1.0f, 1.5f};
    /// How far behind the car the arming trigger reaches (the wheel comes from behind).
    float armReach = 6.0f;
    /// Distance behind the car's back of the slow-motion trigger's centre.
    float slowmotionReach = 1.5f;
};
