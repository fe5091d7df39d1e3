// The list of tenants free to take a room (not in residence), on the statement qdcfk that the
// tenant picker shows. The registration refreshes it after each new tenant, so an open picker
// lists him at once without the registration knowing the picker.
#pragma once

void openFreeTenants();
