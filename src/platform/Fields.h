#pragma once

// Everything a `Fields` implementation needs.
#include "platform/Behaviour.h"
#include "platform/FieldType.h"
#include "platform/FieldVisitor.h"
