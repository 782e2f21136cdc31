-- One table per term, book1 (一年级上) … book12 (六年级下); {table} is replaced.
create table {table} (
  第几章 text not null,       -- chapter position in the curriculum tree, from '1'
  第几节 text not null,       -- section position within the chapter, from '1'
  题目 text not null default '',
  题目类型 integer not null default 0, -- 0 fill-in, 1 choice, 2 right or wrong
  题目A text default '',
  题目B text default '',
  题目C text default '',
  题目D text default '',
  解答 text not null default '',
  题目分数 integer not null default 0,
  难度 real not null default 1,
  归类 text not null default '1',    -- '0' worked example, '1' test question
  备注 text default '',
  题目用图 blob,
  答案用图 blob,
  收藏 text default ''
);
create index {table}_section on {table}(第几章, 第几节);
