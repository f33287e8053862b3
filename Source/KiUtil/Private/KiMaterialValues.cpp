#include "KiMaterialScalar.h"
#include "KiMaterialTexture.h"
#include "KiMaterialVector.h"

FKiMaterialScalar::FKiMaterialScalar() : Scalar(0.0f) {}

// Transparent black, not the opaque black a colour would default to elsewhere.
FKiMaterialVector::FKiMaterialVector() : Vector(0.0f, 0.0f, 0.0f, 0.0f) {}

FKiMaterialTexture::FKiMaterialTexture() : Texture(nullptr) {}
