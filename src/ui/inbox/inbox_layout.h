/*
 * Declares the builder that turns an empty object into the inbox.
 */
#pragma once

class Object;

void BuildDialogInbox(Object& root);
