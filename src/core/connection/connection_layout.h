#pragma once

class Object;
class SignalRConnectionController;

// "CanvasNetworkState": the notices about the link, over everything but toasts.
void AddConnectionOverlay(Object& scene, SignalRConnectionController& connection);
