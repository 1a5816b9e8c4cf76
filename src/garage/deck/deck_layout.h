#pragma once

class Object;
class SelectBullet;

// Fills a page of the main menu with the deck screen.
SelectBullet& BuildDeckPage(Object& page);

void BuildDialogLowPayload(Object& root);
void BuildDialogPayloadBox(Object& root);
void BuildDialogSelectBullet(Object& root);
void BuildDialogNoAmmo(Object& root);
