// A menu item that ends the program and reads the system facts itself: the layer check must
// reject this folder.
#include "game/machinery.h"
#include "platform/host.h"

void ExitItem(kv::Machinery& machine) {
  machine.SaveFacts = machine.host->GetSystemFacts(machine.Saves.folder);
  machine.host->Terminate();
}
