// Everything of the control model in one include: controls, arrays, forms, menus, services,
// input and the backend hook. Windows include this; tests add platform/headless.h.
#pragma once

#include "platform/backend.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/menus.h"
#include "platform/services.h"
#include "platform/types.h"
