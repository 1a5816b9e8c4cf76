#pragma once

namespace server {

class Family;

// The static tables and the list of downloads, which a client fetches when it signs in.
void AddCatalogue(Family& family);

}  // namespace server
