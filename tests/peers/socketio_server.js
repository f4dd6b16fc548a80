#!/usr/bin/env node
// Scripted socket.io peer for the client's tests. Listens on 127.0.0.1 only.
//
//   node socketio_server.js [--port N] [--ping-interval MS] [--ping-timeout MS]
//                           [--replies JSON]
//
// Prints "PORT <n>" on stdout once it listens (port 0 picks a free one).
//
// Events it understands from a client:
//   "P" [[index, token, payload]] account-server emulation: one argument, a list of three
//                                strings; payload is Base64 of a JSON
//                                array whose first item names the packet ("A0", "B0", "B1");
//                                the answer is the event "S" + that name with one argument,
//                                Base64 of a JSON array (see defaultReply), unless a
//                                scripted reply replaces it.
//   "script" {NAME: reply, ...}  replaces the answer to packet NAME for this server's life.
//                                A reply is a JSON array (sent Base64-wrapped), or
//                                {"raw": text} (sent as-is as the first argument), or
//                                {"silent": true} (no answer at all).
//   "echo" ...args               answered with "echo" and the same arguments.
//   "stats"                      answered with "stats" {pongs, packets}: the pongs this
//                                connection sent and every "P" received so far (decoded).
//   "raw" text                   the text is written to this client as one WebSocket
//                                frame, bypassing both protocol layers.
//   "rawBinary" size             a binary WebSocket frame of that many zero bytes.
//   "kick"                       the server disconnects this client's socket.
"use strict";

const http = require("http");
const { Server } = require("socket.io");

function parseArgs(argv) {
  const opts = { port: 0, pingInterval: 25000, pingTimeout: 20000, replies: {} };
  for (let i = 2; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error("missing value after " + a);
      return argv[++i];
    };
    if (a === "--port") opts.port = parseInt(next(), 10);
    else if (a === "--ping-interval") opts.pingInterval = parseInt(next(), 10);
    else if (a === "--ping-timeout") opts.pingTimeout = parseInt(next(), 10);
    else if (a === "--replies") opts.replies = JSON.parse(next());
    else throw new Error("unknown option " + a);
  }
  return opts;
}

const opts = parseArgs(process.argv);
const packets = [];

function b64json(value) {
  return Buffer.from(JSON.stringify(value), "utf8").toString("base64");
}

function decodePayload(text) {
  try {
    const arr = JSON.parse(Buffer.from(String(text), "base64").toString("utf8"));
    return Array.isArray(arr) ? arr : null;
  } catch (e) {
    return null;
  }
}

// What a cooperative account server answers.
function defaultReply(items) {
  switch (items[0]) {
    case "A0": // ["A0", name, password, "0"]
      return items[2] === "wrong" ? ["400"] : ["200", items[1], "1001"];
    case "B0": // ["B0", account id, kind]
      return ["200", "PC-" + items[1] + "-" + items[2], items[2]];
    case "B1": // ["B1", account id, purchase code]
      return ["200", String(items[2]).endsWith("-1") ? "1" : "0", "600"];
    default:
      return null;
  }
}

const server = http.createServer();
const io = new Server(server, {
  transports: ["websocket"],
  pingInterval: opts.pingInterval,
  pingTimeout: opts.pingTimeout,
});

io.on("connection", (socket) => {
  let pongs = 0;
  socket.conn.on("packet", (p) => {
    if (p.type === "pong") pongs++;
  });

  socket.on("P", (...args) => {
    // One argument: the list [index, token, payload] of three strings.
    const list = args.length === 1 && Array.isArray(args[0]) ? args[0] : null;
    const wellFormed = list && list.length === 3 && list.every((x) => typeof x === "string");
    const items = wellFormed ? decodePayload(list[2]) : null;
    packets.push({
      argCount: args.length,
      index: wellFormed ? Buffer.from(list[0], "base64").toString("utf8") : null,
      token: wellFormed ? list[1] : null,
      items,
    });
    if (!items || typeof items[0] !== "string") return;
    const name = items[0];
    const scripted = opts.replies[name];
    const reply = scripted !== undefined ? scripted : defaultReply(items);
    if (reply === null || reply === undefined) return;
    if (Array.isArray(reply)) socket.emit("S" + name, b64json(reply));
    else if (reply.silent) return;
    else if (reply.raw !== undefined) socket.emit("S" + name, reply.raw);
  });

  socket.on("script", (table) => {
    if (table && typeof table === "object") Object.assign(opts.replies, table);
    socket.emit("scripted");
  });

  socket.on("echo", (...args) => socket.emit("echo", ...args));

  socket.on("stats", () => socket.emit("stats", { pongs, packets }));

  socket.on("raw", (text) => {
    const ws = socket.conn.transport && socket.conn.transport.socket;
    if (ws && typeof ws.send === "function") ws.send(String(text));
  });

  socket.on("rawBinary", (size) => {
    const ws = socket.conn.transport && socket.conn.transport.socket;
    if (ws && typeof ws.send === "function") ws.send(Buffer.alloc(Number(size) || 1));
  });

  socket.on("kick", () => socket.disconnect(true));
});

server.on("error", (err) => {
  process.stderr.write("socketio_server: " + err.message + "\n");
  process.exit(1);
});

server.listen(opts.port, "127.0.0.1", () => {
  process.stdout.write("PORT " + server.address().port + "\n");
});

function shutdown() {
  io.close();
  server.close(() => process.exit(0));
  setTimeout(() => process.exit(0), 500).unref();
}
process.on("SIGTERM", shutdown);
process.on("SIGINT", shutdown);
// The test that started us may die without stopping us: leave with it.
process.stdin.on("end", shutdown);
process.stdin.on("error", () => {});
process.stdin.resume();
