#pragma once
// SphereCollider is declared with the other 3D colliders.
#include "platform/physics3d/Collider.h"
