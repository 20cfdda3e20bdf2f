#pragma once
// The UI handler interfaces a component may implement, each with one call. The event system delivers an
// event to the nearest object, from the one hit up through its parents, that has an enabled component
// handling it (see EventSystem).
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
