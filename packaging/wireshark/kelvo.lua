-- Wireshark / tshark dissector for the frames between the Kelvo updater and the processor,
-- in captures written by `kelvo-cli trace to-pcapng` (link type USER0, one frame a packet,
-- outbound = host to processor). Installed with kelvo-tools into the global Lua plugin
-- folder; or load it by hand: tshark -X lua_script:kelvo.lua -r capture.pcapng

local kelvo = Proto("kelvo", "Kelvo processor frame")

local commands = {
  [8] = "PINRESET", [12] = "ADDRANSWER", [14] = "PRESETGET", [16] = "USBTEST",
  [17] = "PRESETPUT", [18] = "PRESETRESET", [19] = "MEMEXPORT", [20] = "MEMIMPORT",
  [21] = "NAMELIST", [22] = "PRESETRENAME", [33] = "GETADDR", [170] = "QUIET",
  [224] = "SIGNOFF", [238] = "UPDSTART", [239] = "UPDREADY", [240] = "UPDBLOCK",
  [241] = "UPDDONE",
}
local directions = { [0] = "host to processor", [1] = "processor to host" }

local f = kelvo.fields
f.noise = ProtoField.bytes("kelvo.noise", "Bytes before the frame")
f.header = ProtoField.bytes("kelvo.header", "Header", base.SPACE)
f.length = ProtoField.uint16("kelvo.length", "Length", base.DEC)
f.address = ProtoField.uint16("kelvo.address", "Address", base.HEX)
f.id1 = ProtoField.uint8("kelvo.id1", "Id 1", base.HEX)
f.id2 = ProtoField.uint8("kelvo.id2", "Id 2", base.HEX)
f.command = ProtoField.uint16("kelvo.command", "Command", base.DEC, commands)
f.direction = ProtoField.uint8("kelvo.direction", "Direction", base.DEC, directions)
f.payload = ProtoField.bytes("kelvo.payload", "Payload")
f.slot = ProtoField.uint8("kelvo.slot", "Slot", base.DEC)
f.block_index = ProtoField.uint8("kelvo.block.index", "Block index", base.DEC)
f.block_sequence = ProtoField.uint8("kelvo.block.sequence", "Block sequence", base.HEX)
f.block_complement = ProtoField.uint8("kelvo.block.complement", "Sequence complement", base.HEX)
f.block_count = ProtoField.uint8("kelvo.block.count", "Block count (low 8 bits)", base.DEC)
f.block_data = ProtoField.bytes("kelvo.block.data", "Block data")
f.preset_name = ProtoField.string("kelvo.preset.name", "Preset name")
f.preset_body = ProtoField.bytes("kelvo.preset.body", "Preset data")
f.pin = ProtoField.string("kelvo.pin", "PIN")
f.checksum = ProtoField.uint8("kelvo.checksum", "Checksum", base.HEX)
f.checksum_status = ProtoField.bool("kelvo.checksum.bad", "Bad checksum")
f.terminator = ProtoField.uint8("kelvo.terminator", "Terminator", base.HEX)
f.trailing = ProtoField.bytes("kelvo.trailing", "Bytes after the frame")

local e_bad_checksum = ProtoExpert.new("kelvo.checksum.bad.expert", "bad checksum",
                                       expert.group.CHECKSUM, expert.severity.ERROR)
local e_bad_terminator = ProtoExpert.new("kelvo.terminator.bad", "bad terminator",
                                         expert.group.MALFORMED, expert.severity.ERROR)
local e_short = ProtoExpert.new("kelvo.short", "frame cut short",
                                expert.group.MALFORMED, expert.severity.ERROR)
local e_sequence = ProtoExpert.new("kelvo.block.sequence.bad", "sequence and complement disagree",
                                   expert.group.PROTOCOL, expert.severity.WARN)
local e_trailing = ProtoExpert.new("kelvo.trailing.expert", "bytes after the frame's stated length",
                                   expert.group.MALFORMED, expert.severity.WARN)
kelvo.experts = { e_bad_checksum, e_bad_terminator, e_short, e_sequence, e_trailing }

-- Which way the frame went: the packet's direction flag, else what only one side sends.
local function host_sent(pinfo, code, length)
  if pinfo.p2p_dir == 0 then return true end
  if pinfo.p2p_dir == 1 then return false end
  if code == 12 or code == 18 or code == 22 then return true end
  if code == 21 then return length == 13 end
  if code == 14 or code == 19 then return length == 14 end
  if code == 17 or code == 20 then return length == 301 end
  if code == 240 then return length == 1039 end
  if code == 8 then return length == 18 end
  return false
end

local function name_text(tvb)
  return (tvb:string():gsub("%z", " "):gsub("%s+$", ""))
end

-- Every field is read only where the payload (offsets 11 to length - 3) holds it.
local function add_preset(tree, frame, size)
  tree:add(f.slot, frame(11, 1))
  if size >= 10 then tree:add(f.preset_name, frame(12, 9), name_text(frame(12, 9))) end
  if size >= 288 then tree:add(f.preset_body, frame(12, 287)) end
end

local function preset_info(frame, size)
  if size >= 10 then
    return string.format(" slot %d \"%s\"", frame(11, 1):uint(), name_text(frame(12, 9)))
  end
  return string.format(" slot %d", frame(11, 1):uint())
end

local function dissect_payload(tree, frame, length, code, from_host)
  local size = length - 13
  if size <= 0 then return "" end
  local payload = frame(11, size)
  local sub = tree:add(f.payload, payload)
  if code == 14 or code == 18 or code == 19 then
    if length >= 301 then
      add_preset(sub, frame, size)
      return preset_info(frame, size)
    end
    sub:add(f.slot, frame(11, 1))
    return string.format(" slot %d", frame(11, 1):uint())
  elseif code == 17 or code == 20 then
    if from_host then
      add_preset(sub, frame, size)
      return preset_info(frame, size)
    end
    sub:add(f.slot, frame(11, 1))
    return string.format(" slot %d", frame(11, 1):uint())
  elseif code == 22 and size >= 10 then
    sub:add(f.slot, frame(11, 1))
    sub:add(f.preset_name, frame(12, 9), name_text(frame(12, 9)))
    return string.format(" slot %d \"%s\"", frame(11, 1):uint(), name_text(frame(12, 9)))
  elseif code == 21 and not from_host then
    for s = 0, 15 do
      local at = 11 + s * 13
      if at + 13 > length - 2 then break end
      local entry = sub:add(f.preset_name, frame(at, 9), name_text(frame(at, 9)))
      entry:prepend_text(string.format("Slot %d: ", s))
    end
    return ""
  elseif code == 240 then
    if from_host and size >= 2 then
      local sequence = frame(11, 1):uint()
      local complement = frame(12, 1):uint()
      local index = (sequence + 255) % 256
      sub:add(f.block_index, frame(11, 1), index):set_generated()
      sub:add(f.block_sequence, frame(11, 1))
      local c = sub:add(f.block_complement, frame(12, 1))
      if bit.bxor(sequence, complement) ~= 0xFF then c:add_proto_expert_info(e_sequence) end
      if size > 2 then sub:add(f.block_data, frame(13, size - 2)) end
      return string.format(" block %d", index)
    end
    sub:add(f.block_index, frame(11, 1))
    return string.format(" next block %d", frame(11, 1):uint())
  elseif code == 239 and from_host then
    sub:add(f.block_count, frame(11, 1))
    return string.format(" %d blocks", frame(11, 1):uint())
  elseif code == 8 and from_host and size >= 4 then
    local digits = ""
    for i = 0, 3 do digits = digits .. tostring(frame(11 + i, 1):uint()) end
    sub:add(f.pin, frame(11, 4), digits)
    return ""
  end
  return ""
end

function kelvo.dissector(tvb, pinfo, tree)
  local size = tvb:len()
  -- Line noise before the start bytes (the simulator can be told to send some).
  local start = 0
  while start + 2 < size and not (tvb(start, 1):uint() == 0x01 and tvb(start + 1, 1):uint() == 0x20
                                  and tvb(start + 2, 1):uint() == 0x03) do
    start = start + 1
  end
  pinfo.cols.protocol = "KELVO"
  local root = tree:add(kelvo, tvb())
  if start > 0 then root:add(f.noise, tvb(0, start)) end
  if size - start < 13 then
    root:add_proto_expert_info(e_short)
    pinfo.cols.info = "not a whole frame"
    return size
  end
  local frame = tvb(start):tvb()
  local length = frame(3, 2):uint()
  local code = frame(9, 2):uint()
  local name = commands[code] or string.format("code %d", code)
  local from_host = host_sent(pinfo, code, length)
  root:append_text(", " .. name)
  root:add(f.header, frame(0, 3))
  root:add(f.length, frame(3, 2))
  root:add(f.address, frame(5, 2))
  root:add(f.id1, frame(7, 1))
  root:add(f.id2, frame(8, 1))
  root:add(f.direction, from_host and 0 or 1):set_generated()
  root:add(f.command, frame(9, 2))
  if length < 13 or length > frame:len() then
    root:add_proto_expert_info(e_short)
    pinfo.cols.info = name .. " (cut short)"
    return size
  end
  local info = name .. dissect_payload(root, frame, length, code, from_host)

  local sum = 0
  for i = 0, length - 1 do
    if i ~= length - 2 then sum = bit.bxor(sum, frame(i, 1):uint()) end
  end
  local carried = frame(length - 2, 1):uint()
  local c = root:add(f.checksum, frame(length - 2, 1))
  if carried ~= sum then
    c:append_text(string.format(" [should be 0x%02x]", sum))
    c:add_proto_expert_info(e_bad_checksum)
    root:add(f.checksum_status, true):set_generated()
    info = info .. " [bad checksum]"
  else
    root:add(f.checksum_status, false):set_generated()
  end
  local t = root:add(f.terminator, frame(length - 1, 1))
  if frame(length - 1, 1):uint() ~= 0x40 then t:add_proto_expert_info(e_bad_terminator) end
  -- What the packet holds past the length the frame states: shown, and flagged.
  if frame:len() > length then
    local extra = frame:len() - length
    local x = root:add(f.trailing, frame(length, extra))
    x:add_proto_expert_info(e_trailing)
    info = info .. string.format(" [%d bytes after the frame]", extra)
  end
  pinfo.cols.info = (from_host and "> " or "< ") .. info
  return size
end

local encaps = wtap_encaps or wtap
DissectorTable.get("wtap_encap"):add(encaps.USER0, kelvo)
