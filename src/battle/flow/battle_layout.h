#pragma once

class Object;

// "battleScene". It needs the long-lived objects that sign-in brings.
void BuildBattleScene(Object& scene);

// "DialogSurrender": the opener's question, with a white flag.
void BuildDialogSurrender(Object& root);
