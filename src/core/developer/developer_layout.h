#pragma once

class MyLog;
class Object;

// "ChangeIPScene"
void BuildChangeIPScene(Object& scene);

// Red lines from the top left corner down, over everything else.
MyLog& AddErrorLog(Object& scene);
