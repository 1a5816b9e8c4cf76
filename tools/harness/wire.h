#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "net/event_link.h"
#include "net/socket_handler.h"

// How badly the wire behaves. Whatever arrives, arrives in order.
struct WireFaults {
    float drop = 0;       // the chance that a message is lost, in either direction
    float duplicate = 0;  // the chance that a request which the game repeats anyway arrives twice
    float delay = 0;      // a message takes up to this many seconds
};

struct WireMessage {
    std::string name;
    Json payload;
};

// Stands in for the network between the game and a server in the same process, on the virtual clock.
class Wire {
public:
    explicit Wire(std::uint64_t seed) : dice_(seed) {}

    WireFaults faults;
    // Loses exactly the messages that it says yes to, in either direction.
    std::function<bool(const WireMessage&)> lose;
    // While set, the server's messages wait, so that the game repeats its requests.
    bool holdAnswers = false;
    // Where the game seems to be, to the server. Empty: inside its process, which no limit of an address holds to.
    std::string address;
    // Everything the game has sent, and everything it was handed.
    std::vector<WireMessage> sent;
    std::vector<WireMessage> received;

    int CountSent(std::string_view name) const;
    // Hands the game an event as if the server had sent it.
    void Push(std::string name, Json payload = {});

    std::unique_ptr<net::EventLink> Open(const std::string& address);
    // Null takes the server away and breaks every connection. They come back by themselves, as real ones do.
    void Attach(net::SocketHandler* server);
    // Carries over what is due.
    void Step(double seconds);

private:
    class Line;
    class ClientEnd;

    bool Roll(float chance);
    bool Loses(const WireMessage& message);
    double ArrivalTime();

    std::vector<std::shared_ptr<Line>> lines_;
    net::SocketHandler* server_ = nullptr;
    std::mt19937_64 dice_;
    double now_ = 0;
};
