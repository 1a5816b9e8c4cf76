#pragma once

namespace server {

class Family;

// Against a bot the device plays both tanks. The server only counts the turns and takes the final report.
void AddBotReferee(Family& family);

}  // namespace server
