#pragma once

// Plugs the Add-In Manager into the program start-up.

namespace addins {

// Registers the factory that prepares the add-in folder and creates
// frmAddIn.
void modAddInMain();

} // namespace addins
