/*
 * Declares the builder that fills a root object with the quests window.
 */
#pragma once

class Object;

// "DialogQuest".
void BuildDialogQuest(Object& root);
