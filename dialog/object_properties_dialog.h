// The object properties dialog ("ObjectProperties" of the dialog window): its opener, reached
// from the object pop-up menu's "Properties...", which shows where the object lies in the module
// hierarchy, its record index, name and description and, for a stateful object, the Stored Value
// Manager with the starting and current value of each output connector; the OK that stores the
// name and description. The frame's key filters, row selection and Apply are FrmDialog's
// handlers, defined with these (dialog/object_properties_dialog.cpp).
#pragma once

#include <string>

namespace kel {

// Opens the dialog for the selected object (globSelObjectIDX); a free or missing record opens
// nothing.
void Taster_mnu_PM_Object_Properties();

// Fills the stored-value list from the selected object's record, one row per output connector:
// "name [bits],   starting,   current" ("Unknown" for "X" and for what a too short state string
// lacks), and selects the first row. With "StartFill" it does nothing for a type that is not of
// class "S"; with any other word it fills the list for every object.
void Taster_mnu_PM_Object_Properties_SeqOutputValues(const std::string& word);

// The OK of the mode: name and description stored without blanks around and without the
// characters their key filters drop; the property panel turned to the objects and refilled; the
// window closed.
void OKButton_ObjectProperties();

}  // namespace kel
